"""An author whose desktop runs in Russian types "Установка" into the Welcome heading: Chinese typed with it is
named and kept out until it is changed; the heading is saved, read back and built in code page 1251, and
the setup reader under ru_RU.UTF-8 shows it decoded from that page."""

from journey import run_journey
from welcome_heading import flow


def main():
    flow("code_page_russian", "ru_RU.UTF-8", 1251, "Установка", unheld=("安装", "U+5B89, U+88C5"))


run_journey(main)
