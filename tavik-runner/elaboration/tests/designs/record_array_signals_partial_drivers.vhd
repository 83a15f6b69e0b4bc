-- Records of records and arrays of records as signals: each process drives its own elements
-- (unresolved), while a resolved std_logic field is driven by two processes at once.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type point is record
    x, y : integer;
  end record;
  type segment is record
    a, b : point;
    tag : character;
  end record;
  type lane is record
    valid : boolean;
    data : unsigned(7 downto 0);
    bus_line : std_logic;
  end record;
  type lanes is array (0 to 2) of lane;

  signal seg : segment := ((0, 0), (0, 0), '-');
  signal ls : lanes := (others => (false, x"00", 'Z'));

  function image(p : point) return string is
  begin
    return "(" & integer'image(p.x) & "," & integer'image(p.y) & ")";
  end function;

  function image(l : lane) return string is
  begin
    return boolean'image(l.valid) & "/" & to_hstring(l.data) & "/" & std_logic'image(l.bus_line);
  end function;
begin
  -- One process per end point; the tag from a third.
  drive_a : process
  begin
    seg.a <= (1, 2);
    wait for 1 ns;
    seg.a.y <= 20;
    wait;
  end process;

  drive_b : process
  begin
    seg.b.x <= 3;
    wait for 2 ns;
    seg.b <= (30, 40);
    wait;
  end process;

  drive_tag : process
  begin
    seg.tag <= 'L';
    wait;
  end process;

  -- Lane i's valid and data from one process; every lane's bus_line from two.
  g : for i in ls'range generate
    producer : process
    begin
      wait for (i + 1) * 3 ns;
      ls(i).data <= to_unsigned(16 * i + 5, 8);
      ls(i).valid <= true;
      wait;
    end process;
  end generate;

  pull_low : process
  begin
    wait for 4 ns;
    ls(1).bus_line <= '0';
    ls(2).bus_line <= '0';
    wait for 4 ns;
    ls(2).bus_line <= 'Z';
    wait;
  end process;

  pull_high : process
  begin
    wait for 5 ns;
    ls(0).bus_line <= 'H';
    ls(1).bus_line <= '1';
    ls(2).bus_line <= '1';
    wait;
  end process;

  monitor : process
  begin
    wait on seg;
    report "seg " & image(seg.a) & "-" & image(seg.b) & " " & seg.tag & " at " & time'image(now);
  end process;

  lane_monitor : process
  begin
    wait on ls;
    report "lanes " & image(ls(0)) & " " & image(ls(1)) & " " & image(ls(2)) & " at " & time'image(now);
  end process;
end architecture;
