-- FIR filter over a generic list of integer coefficients; this architecture is the direct form
-- with one adder tree per sample.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.dsp_pkg.all;

entity fir is
  generic (
    COEFS : integer_vector;
    IN_W  : positive := 12;
    OUT_W : positive := 20
  );
  port (
    clk       : in  std_ulogic;
    rst       : in  std_ulogic;
    in_valid  : in  std_ulogic;
    din       : in  signed(IN_W - 1 downto 0);
    out_valid : out std_ulogic;
    dout      : out signed(OUT_W - 1 downto 0)
  );
begin
  assert IN_W + coef_width(COEFS) + clog2(COEFS'length) <= OUT_W + coef_width(COEFS)
    report "output too narrow" severity failure;
end entity fir;

architecture direct of fir is
  constant NTAPS  : positive := COEFS'length;
  constant COEF_W : positive := coef_width(COEFS);
  constant C      : coef_array_t(0 to NTAPS - 1)(COEF_W - 1 downto 0) := to_coefs(COEFS, COEF_W);
  signal taps     : sample_array_t(0 to NTAPS - 1)(IN_W - 1 downto 0) := (others => (others => '0'));
begin
  process (clk)
    variable t   : sample_array_t(0 to NTAPS - 1)(IN_W - 1 downto 0);
    variable acc : signed(OUT_W - 1 downto 0);
  begin
    if rising_edge(clk) then
      out_valid <= '0';
      if rst = '1' then
        taps <= (others => (others => '0'));
        dout <= (others => '0');
      elsif in_valid = '1' then
        t   := din & taps(0 to NTAPS - 2);
        acc := (others => '0');
        for k in 0 to NTAPS - 1 loop
          acc := acc + resize(C(k) * t(k), OUT_W);
        end loop;
        taps      <= t;
        dout      <= acc;
        out_valid <= '1';
      end if;
    end if;
  end process;
end architecture direct;
