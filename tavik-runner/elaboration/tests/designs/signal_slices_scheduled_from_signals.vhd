library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  type int_vector is array (natural range <>) of integer;
  type real_vector is array (natural range <>) of real;
  constant NINE : std_ulogic_vector(0 to 8) := "UX01ZWLH-";
  signal clk : std_ulogic := '0';
  signal din : std_ulogic := 'U';
  signal sr : std_ulogic_vector(7 downto 0) := (others => '0');
  signal sa : std_ulogic_vector(0 to 7) := (others => '1');
  signal left_shift : std_ulogic_vector(7 downto 0) := "01HLZWX-";
  signal right_shift : std_ulogic_vector(7 downto 0) := "01HLZWX-";
  signal down : std_ulogic_vector(7 downto 0);
  signal up : std_ulogic_vector(0 to 7);
  signal rev : std_ulogic_vector(0 to 7);
  alias sr_up : std_ulogic_vector(0 to 7) is sr;
  signal late : std_ulogic_vector(7 downto 0) := (others => 'U');
  signal pulsed : std_ulogic_vector(3 downto 0) := (others => 'U');
  signal carried : std_ulogic_vector(3 downto 0) := (others => 'U');
  signal zero_delay : std_ulogic_vector(3 downto 0) := (others => 'U');
  signal ints : int_vector(0 to 3) := (1, 2, 3, 4);
  signal int_copy : int_vector(3 downto 0) := (others => 0);
  signal reals : real_vector(1 to 2) := (0.5, -1.25);
  signal real_copy : real_vector(1 to 2) := (others => 0.0);
  signal flags : boolean_vector(0 to 2) := (true, false, true);
  signal flag_copy : boolean_vector(0 to 2) := (others => false);
begin
  clocking : process
  begin
    for k in 0 to 11 loop
      din <= NINE(k mod 9);
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
    end loop;
    wait;
  end process;

  up <= sr;
  rev <= sr_up;

  shifting : process (clk)
  begin
    if rising_edge(clk) then
      sr <= sr(6 downto 0) & din;
      sa <= din & sa(0 to 6);
      left_shift(7 downto 1) <= left_shift(6 downto 0);
      left_shift(0) <= din;
      right_shift(6 downto 0) <= right_shift(7 downto 1);
      down <= up;
      late <= sr after 3 ns;
      pulsed <= sa(2 to 5) after 7 ns;
      carried <= transport sr(5 downto 2) after 2 ns;
      zero_delay <= transport sa(4 to 7);
      ints <= ints(1 to 3) & ints(0);
      int_copy <= ints;
      reals <= reals(2) & reals(1);
      real_copy <= reals;
      flags <= flags(1 to 2) & flags(0);
      flag_copy <= flags;
    end if;
  end process;

  watching : process (clk)
    variable total : integer;
  begin
    if falling_edge(clk) then
      total := 0;
      for k in int_copy'range loop
        total := total * 10 + int_copy(k);
      end loop;
      report to_string(sr) & " " & to_string(sa) & " " & to_string(left_shift) & " " & to_string(right_shift)
        & " " & to_string(down) & " " & to_string(rev) & " " & to_string(late) & " " & to_string(pulsed)
        & " " & to_string(carried) & " " & to_string(zero_delay) & " " & integer'image(total)
        & " " & real'image(real_copy(1)) & " " & boolean'image(flag_copy(0)) & boolean'image(flag_copy(2));
    end if;
  end process;
end architecture;
