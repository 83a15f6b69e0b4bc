-- Whole-vector signal assignments of several forms on composite drivers: inertial rejection per element,
-- a reject limit, a transport waveform, a record signal, a procedure's driver, and a length error.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture test of tb is
  type pair is record
    low, high : std_logic_vector(3 downto 0);
  end record pair;
  signal clk : std_logic := '0';
  signal v : std_logic_vector(7 downto 0) := x"01";
  signal w : std_logic_vector(7 downto 0) := x"00";
  signal count : unsigned(7 downto 0) := (others => '0');
  signal p : pair := (x"0", x"F");
  signal q : std_logic_vector(3 downto 0) := "0000";
  signal events : natural := 0;

  procedure drive(signal target : out std_logic_vector; value : std_logic_vector) is
  begin
    target <= value;
  end procedure drive;
begin
  clk <= not clk after 5 ns when now < 80 ns;

  rotate : process (clk) is
  begin
    if rising_edge(clk) then
      v <= v(6 downto 0) & v(7);
      count <= count + 1;
      p <= (p.high, p.low);
    end if;
  end process rotate;

  waveforms : process is
  begin
    w <= x"AA" after 3 ns, x"55" after 6 ns;
    wait for 1 ns;
    w <= reject 1 ns inertial x"0F" after 4 ns;  -- keeps x"AA" at 3 ns, drops x"55"
    wait for 10 ns;
    w <= transport x"F0" after 2 ns, x"3C" after 4 ns;
    wait for 1 ns;
    w <= transport x"C3" after 1 ns;  -- removes x"3C"
    wait for 10 ns;
    drive(q, "1010");
    wait for 1 ns;
    drive(q, x"5");
    wait;
  end process waveforms;

  counting : process (w) is
  begin
    events <= events + 1;
  end process counting;

  watch : process is
  begin
    wait for 100 ns;
    report "v=" & to_hstring(v) & " count=" & to_hstring(count) & " p=" & to_hstring(p.low) &
           to_hstring(p.high) & " w=" & to_hstring(w) & " q=" & to_string(q) & " w'last_value=" &
           to_hstring(w'last_value) & " events=" & integer'image(events);
    wait;
  end process watch;

  monitor : process (w) is
  begin
    report "w=" & to_hstring(w) & " at " & time'image(now);
  end process monitor;
end architecture test;
