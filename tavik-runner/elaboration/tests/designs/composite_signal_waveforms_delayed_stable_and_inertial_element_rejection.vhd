-- waveforms on composite signals, inertial rejection on subelements, composite signal attributes
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  type slv_array is array (natural range <>) of std_logic_vector;
  type rec_t is record
    a : std_logic_vector;
    n : integer;
  end record;
  signal m : slv_array(0 to 1)(3 downto 0) := (others => "0000");
  signal r : rec_t(a(1 downto 0)) := (a => "00", n => 0);
  signal md : slv_array(0 to 1)(3 downto 0);
begin
  md <= m'delayed(3 ns);
  process
  begin
    m <= ("0001", "0010") after 1 ns, ("0011", "0100") after 2 ns, (others => "1111") after 4 ns;
    r <= (a => "11", n => 5) after 2 ns;
    r.n <= reject 1 ns inertial 9 after 3 ns;
    wait;
  end process;
  process (m)
  begin
    report "m=" & to_string(m(0)) & "," & to_string(m(1)) & " stable=" & boolean'image(m'stable);
  end process;
  process (r)
  begin
    report "r=" & to_string(r.a) & "," & integer'image(r.n) & " a'event=" & boolean'image(r.a'event) & " n'event=" & boolean'image(r.n'event);
  end process;
  process (md)
  begin
    report "md=" & to_string(md(0)) & "," & to_string(md(1));
  end process;
  process
  begin
    wait for 10 ns;
    report "m'last_event=" & time'image(m'last_event) & " m(0)'last_value=" & to_string(m(0)'last_value) & " r.n'last_event=" & time'image(r.n'last_event);
    wait;
  end process;
end architecture;
