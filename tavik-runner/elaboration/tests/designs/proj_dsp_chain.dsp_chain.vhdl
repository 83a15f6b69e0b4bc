-- FIR, CIC decimator and gain, with the result and its strobe delayed by a legacy pipeline.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.dsp_pkg.all;
use work.dsp_comp_pkg.all;

entity dsp_chain is
  generic (
    COEFS : integer_vector := (1, 3, 7, 12, 7, 3, 1);
    IN_W  : positive := 12;
    R     : positive := 4;
    GAIN  : real     := 0.0390625;
    OUT_W : positive := 16
  );
  port (
    clk       : in  std_ulogic;
    rst       : in  std_ulogic;
    in_valid  : in  std_ulogic;
    din       : in  signed(IN_W - 1 downto 0);
    fir_valid : out std_ulogic;
    fir_out   : out signed(IN_W + 8 - 1 downto 0);
    out_valid : out std_ulogic;
    dout      : out signed(OUT_W - 1 downto 0)
  );
end entity dsp_chain;

architecture rtl of dsp_chain is
  constant FIR_W : positive := IN_W + 8;
  constant CIC_W : positive := cic_width(FIR_W, R, 2);

  signal f_valid, c_valid, g_valid : std_ulogic;
  signal f_data                    : signed(FIR_W - 1 downto 0);
  signal c_data                    : signed(CIC_W - 1 downto 0);
  signal g_data                    : signed(OUT_W - 1 downto 0);
  signal piped                     : std_logic_vector(OUT_W downto 0);
begin
  u_fir : fir
    generic map (COEFS => COEFS, IN_W => IN_W, OUT_W => FIR_W)
    port map (clk => clk, rst => rst, in_valid => in_valid, din => din,
              out_valid => f_valid, dout => f_data);

  u_cic : cic_decim
    generic map (R => R, N => 2, IN_W => FIR_W, OUT_W => CIC_W)
    port map (clk => clk, rst => rst, in_valid => f_valid, din => f_data,
              out_valid => c_valid, dout => c_data);

  u_gain : fx_gain
    generic map (IN_W => CIC_W, OUT_W => OUT_W, GAIN => GAIN)
    port map (clk => clk, in_valid => c_valid, din => c_data, out_valid => g_valid, dout => g_data);

  u_pipe : delay_pipe
    generic map (WIDTH => OUT_W + 1, DEPTH => 2)
    port map (clk => clk, d => g_valid & std_logic_vector(g_data), q => piped);

  fir_valid <= f_valid;
  fir_out   <= f_data;
  out_valid <= piped(OUT_W);
  dout      <= signed(piped(OUT_W - 1 downto 0));
end architecture rtl;
