-- The transposed form of the FIR filter: one multiplier and adder per tap, no adder tree.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.dsp_pkg.all;

architecture transposed of fir is
  constant NTAPS  : positive := COEFS'length;
  constant COEF_W : positive := coef_width(COEFS);
  constant C      : coef_array_t(0 to NTAPS - 1)(COEF_W - 1 downto 0) := to_coefs(COEFS, COEF_W);
  -- z(k) holds the sum of the taps after k; the last one stays zero
  signal z        : sample_array_t(0 to NTAPS - 1)(OUT_W - 1 downto 0) := (others => (others => '0'));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      out_valid <= '0';
      if rst = '1' then
        z    <= (others => (others => '0'));
        dout <= (others => '0');
      elsif in_valid = '1' then
        dout <= resize(C(0) * din, OUT_W) + z(0);
        for k in 0 to NTAPS - 2 loop
          z(k) <= resize(C(k + 1) * din, OUT_W) + z(k + 1);
        end loop;
        out_valid <= '1';
      end if;
    end if;
  end process;
end architecture transposed;
