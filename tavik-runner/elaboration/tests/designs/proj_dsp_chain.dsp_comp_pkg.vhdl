-- Component declarations of the chain's blocks.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package dsp_comp_pkg is
  component fir is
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
  end component fir;

  component cic_decim is
    generic (R : positive := 4; N : positive := 2; IN_W : positive; OUT_W : positive);
    port (
      clk       : in  std_ulogic;
      rst       : in  std_ulogic;
      in_valid  : in  std_ulogic;
      din       : in  signed(IN_W - 1 downto 0);
      out_valid : out std_ulogic;
      dout      : out signed(OUT_W - 1 downto 0)
    );
  end component cic_decim;

  component fx_gain is
    generic (IN_W : positive; OUT_W : positive; GAIN : real);
    port (
      clk       : in  std_ulogic;
      in_valid  : in  std_ulogic;
      din       : in  signed(IN_W - 1 downto 0);
      out_valid : out std_ulogic;
      dout      : out signed(OUT_W - 1 downto 0)
    );
  end component fx_gain;

  component delay_pipe is
    generic (WIDTH : positive := 8; DEPTH : natural := 1);
    port (
      clk : in  std_logic;
      d   : in  std_logic_vector(WIDTH - 1 downto 0);
      q   : out std_logic_vector(WIDTH - 1 downto 0)
    );
  end component delay_pipe;
end package dsp_comp_pkg;
