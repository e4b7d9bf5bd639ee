#pragma once
// Lets a long task on the user-interface thread keep the window alive: the events waiting are dispatched
// (as the application's yield does), but at most once per interval, so a task that asks after every small
// step spends its time on its work and still sees a Stop within the interval.

/// Dispatches the waiting events unless that was done less than the interval ago; whether it was done.
bool PumpEventsWhenDue();
