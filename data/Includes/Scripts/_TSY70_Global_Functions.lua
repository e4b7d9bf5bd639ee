-- Global functions that every script of a setup can call.

-- Returns the text with the session variables of the running setup expanded.
function g_ExpandText(strText)
	return SessionVar.Expand(strText);
end

-- Writes a line to the setup's log file, when one is kept.
function g_LogLine(strText)
	SetupData.WriteToLogFile(strText .. "\r\n");
end

-- True when the text is nil or holds nothing but blanks.
function g_IsBlank(strText)
	return strText == nil or string.find(strText, "^%s*$") ~= nil;
end
