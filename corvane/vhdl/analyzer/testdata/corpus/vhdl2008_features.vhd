-- VHDL-2008 constructs: process(all), matching case and relations, force and release, unconstrained record elements, 'subtype and 'element, reduction
-- operators, case generate, physical types, file types, and subprograms that read signals.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package features_pkg is
  type bus_t is record
    data : std_ulogic_vector;
    valid : std_ulogic;
  end record bus_t;

  type matrix_t is array (natural range <>, natural range <>) of integer;
  type sample_array_t is array (natural range <>) of real;

  type frequency is range 0 to integer'high
    units
      Hz;
      kHz = 1000 Hz;
      MHz = 1000 kHz;
    end units;

  type integer_file_t is file of integer;

  function parity(v : std_ulogic_vector) return std_ulogic;
  function trace(m : matrix_t) return integer;
  function period_of(f : frequency) return time;
  constant IDENTITY : matrix_t(0 to 1, 0 to 1) := ((1, 0), (0, 1));
end package features_pkg;

package body features_pkg is
  function parity(v : std_ulogic_vector) return std_ulogic is
  begin
    return xor v;
  end function;

  function trace(m : matrix_t) return integer is
    variable total : integer := 0;
  begin
    for i in m'range(1) loop
      total := total + m(i, i - m'low(1) + m'low(2));
    end loop;
    return total;
  end function trace;

  function period_of(f : frequency) return time is
  begin
    return 1 sec / (f / 1 Hz);
  end function period_of;
end package body features_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.features_pkg.all;

entity features is
  generic (MODE : natural range 0 to 2 := 1; WIDTH : positive := 8);
  port (
    clk : in std_ulogic;
    sel : in std_ulogic_vector(1 downto 0);
    input : in bus_t(data(WIDTH - 1 downto 0));
    output : out bus_t(data(WIDTH - 1 downto 0));
    decoded : out natural range 0 to 3
  );
end entity features;

architecture rtl of features is
  signal registered : input'subtype;
  signal element : input.data'element;
  signal counter : unsigned(WIDTH - 1 downto 0) := (others => '0');
  signal any_set, all_set : std_ulogic;
  constant MAX_COUNT : natural := 2 ** WIDTH - 1;

  impure function sampled_valid return std_ulogic is
  begin
    return input.valid;
  end function;
begin
  any_set <= or input.data;
  all_set <= and input.data;
  element <= input.data(0);

  decode : process (all) is
  begin
    case? sel is
      when "1-" => decoded <= 3;
      when "01" => decoded <= 1;
      when others => decoded <= 0;
    end case?;
  end process decode;

  registers : process (clk) is
    variable next_count : unsigned(counter'range);
  begin
    if rising_edge(clk) then
      registered <= input;
      if counter < MAX_COUNT then
        next_count := counter + 1;
      else
        next_count := (others => '0');
      end if;
      if (sampled_valid ?= '1') = '1' then
        counter <= next_count;
      end if;
    end if;
  end process registers;

  output <= registered;

  modes : case MODE generate
    when 0 =>
      assert false report "mode zero" severity note;
    when 1 | 2 =>
      check : process (clk) is
      begin
        if falling_edge(clk) then
          assert parity(std_ulogic_vector(counter)) /= 'X' report "counter went unknown";
        end if;
      end process check;
  end generate modes;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use work.features_pkg.all;

entity tb_features is
end entity;

architecture test of tb_features is
  signal clk : std_ulogic := '0';
  signal sel : std_ulogic_vector(1 downto 0) := "00";
  signal input, output : bus_t(data(7 downto 0));
  signal decoded : natural range 0 to 3;
begin
  dut : entity work.features
    generic map (MODE => 2)
    port map (clk => clk, sel => sel, input => input, output => output, decoded => decoded);

  clk <= not clk after period_of(100 MHz) / 2;

  drive : process is
    file numbers : integer_file_t;
    variable n : integer;
    variable samples : sample_array_t(1 to 3) := (1.0, 2.5, -3.0);
  begin
    input <= (data => x"A5", valid => '1');
    wait for 20 ns;
    sel <= "10";
    input.data <= force x"FF";
    wait for 20 ns;
    input.data <= release;
    assert trace(IDENTITY) = 2;
    assert samples(2) > 2.0;
    file_open(numbers, "numbers.bin", write_mode);
    write(numbers, 42);
    file_close(numbers);
    file_open(numbers, "numbers.bin", read_mode);
    read(numbers, n);
    assert n = 42 and endfile(numbers);
    file_close(numbers);
    std.env.stop;
    wait;
  end process drive;
end architecture test;
