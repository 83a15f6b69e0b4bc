-- Process constants that read in ports index the parts of a vector that the process drives and waits on:
-- each takes the value its port starts simulation with, that of the signal the port is associated with
-- (through a port of the level above too), or the port's default when it is left open.
entity lane_driver is
  port (sel : in natural; spare : in natural := 6; bias : in natural);
end entity;

architecture rtl of lane_driver is
  signal lanes : bit_vector(0 to 7);
begin
  process
    constant lane : natural := sel;
    constant other : natural := spare;
    constant next_lane : natural := bias + 1;
  begin
    lanes(lane) <= '1';
    lanes(other) <= '1';
    lanes(next_lane) <= '1';
    wait on lanes(lane);
    report "lane=" & integer'image(lane) & " other=" & integer'image(other) & " next=" &
      integer'image(next_lane) & " lanes=" & to_string(lanes);
    wait;
  end process;
end architecture;

entity lane_shell is
  port (sel : in natural);
end entity;

architecture rtl of lane_shell is
begin
  u : entity work.lane_driver port map (sel => sel, bias => 2);
end architecture;

entity tb is
end entity;

architecture sim of tb is
  signal chosen : natural := 5;
begin
  shell : entity work.lane_shell port map (sel => chosen);
end architecture;
