library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  type rec_t is record
    a : std_logic;
    n : integer;
    v : std_logic_vector(2 downto 0);
  end record;
  signal r : rec_t := ('0', 0, "000");
  signal arr : std_logic_vector(3 downto 0) := "0000";
  signal d_r : rec_t;
begin
  d_r <= r'delayed(2 ns);
  process
  begin
    wait for 5 ns;
    r.a <= '1';
    wait for 3 ns;
    r.n <= 5;
    arr(2) <= '1';
    wait for 1 ns;
    r.v(1) <= '1';
    arr(2) <= '1';   -- active, not an event
    wait for 0 ns;
    report "t=" & time'image(now) & " r'last_event " & time'image(r'last_event) & " r.a'last_event " & time'image(r.a'last_event) &
      " r'last_active " & time'image(r'last_active) & " arr'last_event " & time'image(arr'last_event) &
      " arr'last_active " & time'image(arr'last_active);
    report "last_value r.n " & integer'image(r'last_value.n) & " arr " & to_string(arr'last_value) &
      " r.v'last_value " & to_string(r.v'last_value);
    wait for 4 ns;
    report "t=" & time'image(now) & " stable(3ns) r " & boolean'image(r'stable(3 ns)) & " stable(6 ns) " & boolean'image(r'stable(6 ns)) &
      " quiet(4 ns) arr " & boolean'image(arr'quiet(4 ns)) & " arr(2)'quiet(5 ns) " & boolean'image(arr(2)'quiet(5 ns));
    report "delayed r: a=" & std_logic'image(d_r.a) & " n=" & integer'image(d_r.n) & " v=" & to_string(d_r.v) &
      " r'delayed(10 ns).n " & integer'image(r'delayed(10 ns).n);
    wait;
  end process;
end architecture;
