-- Force and release of ports through external names: force in sets the effective value seen inside
-- the instance, force out the driving value seen by the actual; a force without a mode on an out port
-- forces its driving value. An inout port forced both ways is released one way at a time.
library ieee; use ieee.std_logic_1164.all;
entity cell is port (a : in std_logic; y : out std_logic; io : inout std_logic); end;
architecture x of cell is begin
  y <= a;
  io <= 'Z';
  process(a, y, io) begin
    report "cell a=" & std_logic'image(a) & " y=" & std_logic'image(y) & " io=" & std_logic'image(io);
  end process;
end;
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture t of tb is
  signal a, y, io : std_logic := '0';
begin
  u : entity work.cell port map (a, y, io);
  io <= 'L';
  mon : process(a, y, io) begin
    report "tb a=" & std_logic'image(a) & " y=" & std_logic'image(y) & " io=" & std_logic'image(io);
  end process;
  stim : process
    alias ua is << signal u.a : std_logic >>;
    alias uy is << signal u.y : std_logic >>;
    alias uio is << signal u.io : std_logic >>;
  begin
    wait for 1 ns;
    report "-- force in u.y 1";
    uy <= force in '1';
    wait for 1 ns;
    report "-- force out u.a H";
    ua <= force out 'H';
    wait for 1 ns;
    report "-- force in u.io 1";
    uio <= force in '1';
    wait for 1 ns;
    report "-- force out u.io 0";
    uio <= force out '0';
    wait for 1 ns;
    report "-- release in u.io";
    uio <= release in;
    wait for 1 ns;
    report "-- release out u.io, release u.y (in), a <= 1";
    uio <= release out;
    uy <= release in;
    a <= '1';
    wait for 1 ns;
    report "-- release out u.a";
    ua <= release out;
    wait for 1 ns;
    report "-- force u.y (default mode out)";
    uy <= force 'W';
    wait for 1 ns;
    uy <= release;
    wait for 1 ns;
    wait;
  end process;
end;
