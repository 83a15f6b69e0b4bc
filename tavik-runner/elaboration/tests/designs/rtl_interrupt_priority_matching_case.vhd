-- Interrupt priority encoder written with a matching case (case?) on a
-- std_ulogic_vector with '-' choices, matching relational operators and
-- a mask register; the vector index is reported as an enumeration.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity irq_prio is
  port (
    irq  : in std_ulogic_vector(7 downto 0);
    mask : in std_ulogic_vector(7 downto 0);
    valid : out std_ulogic;
    vector : out unsigned(2 downto 0)
  );
end entity;

architecture rtl of irq_prio is
  signal pending : std_ulogic_vector(7 downto 0);
begin
  pending <= irq and not mask;
  process (pending)
  begin
    valid <= '1';
    case? pending is
      when "1-------" => vector <= "111";
      when "01------" => vector <= "110";
      when "001-----" => vector <= "101";
      when "0001----" => vector <= "100";
      when "00001---" => vector <= "011";
      when "000001--" => vector <= "010";
      when "0000001-" => vector <= "001";
      when "00000001" => vector <= "000";
      when others => vector <= "000"; valid <= '0';
    end case?;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  type source_t is (timer, uart, spi, i2c, gpio, dma, eth, watchdog);
  signal irq, mask : std_ulogic_vector(7 downto 0) := (others => '0');
  signal valid : std_ulogic;
  signal vector : unsigned(2 downto 0);
begin
  dut : entity work.irq_prio port map (irq, mask, valid, vector);

  process
    type vec_list is array (natural range <>) of std_ulogic_vector(7 downto 0);
    constant PATTERNS : vec_list := (x"00", x"01", x"12", x"80", x"FF", x"24", "0000L1H0");
  begin
    for m in 0 to 1 loop
      mask <= x"00" when m = 0 else x"F0";
      for i in PATTERNS'range loop
        irq <= PATTERNS(i);
        wait for 1 ns;
        if valid = '1' then
          report "irq " & to_string(irq) & " mask " & to_hstring(mask) & " -> "
            & source_t'image(source_t'val(to_integer(vector)));
        else
          report "irq " & to_string(irq) & " mask " & to_hstring(mask) & " -> none";
        end if;
      end loop;
    end loop;
    report "matching ops: " & std_ulogic'image(std_ulogic_vector'("1-0") ?= "110") & " " & std_ulogic'image(unsigned'("0101") ?< "0110")
      & " " & std_ulogic'image('H' ?= '1') & " " & std_ulogic'image(std_ulogic_vector'("10") ?/= "1X");
    wait;
  end process;
end architecture;
