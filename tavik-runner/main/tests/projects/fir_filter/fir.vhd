library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.dsp_pkg.all;

-- Direct-form FIR: one sample per clock when `valid` is high; the output is the rounded sum, a cycle later.
entity fir is
  generic (COEFFS : coeff_array; IN_BITS : positive := 12; OUT_BITS : positive := 14);
  port (
    clk       : in  std_ulogic;
    valid     : in  std_ulogic;
    sample    : in  signed(IN_BITS - 1 downto 0);
    out_valid : out std_ulogic;
    result    : out signed(OUT_BITS - 1 downto 0));
end entity fir;

architecture rtl of fir is
  constant TAPS : positive := COEFFS'length;
  constant ACC_BITS : positive := IN_BITS + COEFF_BITS + 4;
  type delay_line is array (0 to TAPS - 1) of signed(IN_BITS - 1 downto 0);
  signal taps_r : delay_line := (others => (others => '0'));
begin
  process (clk)
    variable acc : signed(ACC_BITS - 1 downto 0);
    variable line_v : delay_line;
  begin
    if rising_edge(clk) then
      out_valid <= '0';
      if valid = '1' then
        line_v := sample & taps_r(0 to TAPS - 2);
        taps_r <= line_v;
        acc := (others => '0');
        for i in 0 to TAPS - 1 loop
          acc := acc + line_v(i) * COEFFS(COEFFS'low + i);
        end loop;
        result <= round_shift(acc, FRAC_BITS, OUT_BITS);
        out_valid <= '1';
      end if;
    end if;
  end process;
end architecture rtl;
