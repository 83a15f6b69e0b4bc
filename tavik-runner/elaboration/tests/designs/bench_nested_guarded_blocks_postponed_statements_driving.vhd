library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  signal sel : integer range 0 to 3 := 0;
  signal en : boolean := false;
  signal a, b, c : std_logic_vector(3 downto 0) bus;
  signal d : std_logic bus;
  disconnect a : std_logic_vector after 1 ns;
  disconnect b, c : std_logic_vector after 3 ns;
  disconnect all : std_logic after 0 ns;
  signal cnt : natural := 0;
  signal tick : bit := '0';
  procedure drive(signal s : out std_logic; v : std_logic; signal mirror : out std_logic) is
  begin
    s <= v;
    mirror <= v;
  end procedure;
  signal m1, m2 : std_logic;
begin
  outer : block (en)
  begin
    a <= guarded x"A";
    inner : block (guard and sel = 1)
    begin
      b <= guarded x"B" when sel = 1 else x"0";
      d <= guarded '1';
    end block;
    inner2 : block (sel = 2)
    begin
      with sel select c <= guarded x"C" when 2, x"F" when others;
    end block;
  end block;
  process (sel)
  begin
    if sel = 3 then a <= x"0"; else a <= null; end if;
  end process;

  postponed assert cnt /= 2 report "postponed assertion sees cnt=2" severity note;
  postponed tick <= '1' after 1 ns when cnt = 3;

  monitor : postponed process (a, b, c, d)
  begin
    report "t=" & time'image(now) & " a=" & to_string(a) & " b=" & to_string(b) & " c=" & to_string(c) &
      " d=" & std_logic'image(d);
  end process;

  process
  begin
    drive(m1, '1', m2);
    report "drive: driving " & boolean'image(m1'driving) & " value " & std_logic'image(m1'driving_value);
    wait for 1 ns;
    en <= true;
    wait for 5 ns;
    sel <= 1;
    wait for 5 ns;
    sel <= 2;
    wait for 5 ns;
    en <= false;
    wait for 5 ns;
    sel <= 3;
    wait for 5 ns;
    cnt <= 1; wait for 0 ns; cnt <= 2; wait for 0 ns; cnt <= 3;
    wait for 1 ns;
    report "tick " & bit'image(tick) & " last_active tick " & time'image(tick'last_active) &
      " m1 " & std_logic'image(m1) & " m2'last_event " & time'image(m2'last_event);
    wait;
  end process;
end architecture;
