library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type rec_t is record
    a : std_logic;
    n : integer;
  end record;
  signal r : rec_t := ('0', 0);
  signal v : std_logic_vector(3 downto 0) := "0000";
  signal clk : std_logic := '0';
  procedure show(signal s : in rec_t; signal w : in std_logic_vector; tag : string) is
  begin
    report tag & " r.a'event " & boolean'image(s.a'event) & " r'event " & boolean'image(s'event)
      & " r.n'last_value " & integer'image(s.n'last_value) & " w'last_value " & to_string(w'last_value)
      & " w'last_event " & time'image(w'last_event) & " w(2)'active " & boolean'image(w(2)'active)
      & " r'last_active " & time'image(s'last_active);
  end procedure;
begin
  process
  begin
    wait for 2 ns;
    r.a <= '1';
    wait for 0 ns;
    show(r, v, "t1");
    wait for 3 ns;
    r.n <= 5;
    v(2) <= '1';
    wait for 0 ns;
    show(r, v, "t2");
    wait for 1 ns;
    v <= v;
    wait for 0 ns;
    show(r, v, "t3");
    r <= ('1', 5);
    wait for 0 ns;
    show(r, v, "t4");
    wait for 4 ns;
    show(r, v, "t5");
    report "stable " & boolean'image(v'stable(3 ns)) & " quiet " & boolean'image(v'quiet(3 ns))
      & " delayed " & to_string(v'delayed(5 ns)) & " r.n delayed " & integer'image(r.n'delayed(6 ns));
    wait;
  end process;
end architecture;
