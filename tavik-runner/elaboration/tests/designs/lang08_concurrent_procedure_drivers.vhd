library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package drv_pkg is
  procedure clock_gen(signal clk : out std_logic; constant period : time; constant cycles : natural);
  procedure pulse(signal s : inout std_logic; constant width : time);
  procedure watch(signal s : in std_logic; constant name : string);
end package;
package body drv_pkg is
  procedure clock_gen(signal clk : out std_logic; constant period : time; constant cycles : natural) is
  begin
    for i in 1 to cycles loop
      clk <= '1';
      wait for period / 2;
      clk <= '0';
      wait for period / 2;
    end loop;
    wait;
  end procedure;
  procedure pulse(signal s : inout std_logic; constant width : time) is
  begin
    s <= not s;
    wait for width;
    s <= not s;
  end procedure;
  procedure watch(signal s : in std_logic; constant name : string) is
  begin
    wait on s;
    report name & " changed to " & std_logic'image(s) & " last " & time'image(s'last_event);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.drv_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal en : std_logic := '0';
  signal cnt : unsigned(7 downto 0) := (others => '0');
  signal flag : std_logic := '0';
begin
  clock_gen(clk, 10 ns, 6);
  w: watch(en, "en");
  process (clk)
  begin
    if rising_edge(clk) and en = '1' then cnt <= cnt + 1; end if;
  end process;
  stim: process
    variable calls : natural := 0;
    procedure set_en(v : std_logic) is
    begin
      en <= v;
      calls := calls + 1;
    end procedure;
    procedure bump is
    begin
      pulse(flag, 3 ns);
    end procedure;
  begin
    wait for 12 ns;
    set_en('1');
    bump;
    wait for 30 ns;
    set_en('0');
    wait for 30 ns;
    report "cnt " & integer'image(to_integer(cnt)) & " calls " & integer'image(calls) & " flag " & std_logic'image(flag);
    wait;
  end process;
end architecture;
