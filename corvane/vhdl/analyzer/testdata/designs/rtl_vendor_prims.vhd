-- Vendor-style structural code: primitives declared as components with no
-- entity in the library (bound only at elaboration), black-box attributes,
-- long generic maps of bit-vector, real, string and boolean generics, and a
-- RAM macro wrapped behind a generic-selected implementation.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package prims_pkg is
  component clk_buf_prim
    port (I : in std_ulogic; O : out std_ulogic);
  end component;

  component mmcm_prim
    generic (
      BANDWIDTH        : string  := "OPTIMIZED";
      CLKFBOUT_MULT_F  : real    := 5.0;
      CLKIN1_PERIOD    : real    := 0.0;
      CLKOUT0_DIVIDE_F : real    := 1.0;
      CLKOUT1_DIVIDE   : integer := 1;
      DIVCLK_DIVIDE    : integer := 1;
      STARTUP_WAIT     : boolean := false
    );
    port (
      CLKIN1   : in  std_ulogic;
      CLKFBIN  : in  std_ulogic;
      RST      : in  std_ulogic;
      PWRDWN   : in  std_ulogic;
      CLKOUT0  : out std_ulogic;
      CLKOUT1  : out std_ulogic;
      CLKFBOUT : out std_ulogic;
      LOCKED   : out std_ulogic
    );
  end component;

  component ram_macro
    generic (
      READ_WIDTH  : integer := 18;
      WRITE_WIDTH : integer := 18;
      INIT_00     : bit_vector(255 downto 0) := X"0000000000000000000000000000000000000000000000000000000000000000";
      SRVAL       : bit_vector(17 downto 0) := "00" & X"0000";
      WRITE_MODE  : string := "WRITE_FIRST"
    );
    port (
      CLK  : in  std_ulogic;
      EN   : in  std_ulogic;
      WE   : in  std_ulogic_vector(1 downto 0);
      ADDR : in  std_ulogic_vector(9 downto 0);
      DI   : in  std_ulogic_vector(15 downto 0);
      DO   : out std_ulogic_vector(15 downto 0)
    );
  end component;

  component srl_prim
    generic (INIT : bit_vector(15 downto 0) := X"0000");
    port (Q : out std_ulogic; A : in std_ulogic_vector(3 downto 0); CE, CLK, D : in std_ulogic);
  end component;

  attribute box_type : string;
  attribute box_type of mmcm_prim : component is "black_box";
  attribute box_type of clk_buf_prim, ram_macro, srl_prim : component is "black_box";
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.prims_pkg.all;

entity clocking_wrap is
  generic (IN_PERIOD_NS : real := 10.0; MULT : real := 10.0; DIV0 : real := 5.0);
  port (
    clk_in   : in  std_logic;
    rst      : in  std_logic;
    clk_main : out std_logic;
    clk_slow : out std_logic;
    locked   : out std_logic
  );
end entity;

architecture struct of clocking_wrap is
  signal clk_in_b, fb, fb_b, c0, c1 : std_ulogic;
begin
  ibuf : clk_buf_prim port map (I => clk_in, O => clk_in_b);

  mmcm : mmcm_prim
    generic map (
      BANDWIDTH        => "HIGH",
      CLKFBOUT_MULT_F  => MULT,
      CLKIN1_PERIOD    => IN_PERIOD_NS,
      CLKOUT0_DIVIDE_F => DIV0,
      CLKOUT1_DIVIDE   => integer(DIV0) * 4,
      DIVCLK_DIVIDE    => 1,
      STARTUP_WAIT     => false)
    port map (
      CLKIN1   => clk_in_b,
      CLKFBIN  => fb_b,
      RST      => rst,
      PWRDWN   => '0',
      CLKOUT0  => c0,
      CLKOUT1  => c1,
      CLKFBOUT => fb,
      LOCKED   => locked);

  fbuf  : clk_buf_prim port map (fb, fb_b);
  obuf0 : clk_buf_prim port map (I => c0, O => clk_main);
  obuf1 : clk_buf_prim port map (I => c1, O => clk_slow);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.prims_pkg.all;

entity ram_wrap is
  generic (USE_MACRO : boolean := true; DEPTH : positive := 1024);
  port (
    clk  : in  std_logic;
    en   : in  std_logic;
    we   : in  std_logic_vector(1 downto 0);
    addr : in  unsigned(9 downto 0);
    din  : in  std_logic_vector(15 downto 0);
    dout : out std_logic_vector(15 downto 0)
  );
end entity;

architecture rtl of ram_wrap is
begin
  macro_g : if USE_MACRO generate
    ram : ram_macro
      generic map (16, 16, X"00000000000000000000000000000000000000000000000000000000DEADBEEF",
                   "11" & X"FFFF", "READ_FIRST")
      port map (
        CLK  => clk,
        EN   => en,
        WE   => std_ulogic_vector(we),
        ADDR => std_ulogic_vector(addr),
        DI   => std_ulogic_vector(din),
        DO   => dout);
  else generate
    type mem_t is array (0 to DEPTH - 1) of std_logic_vector(15 downto 0);
    signal mem : mem_t;
  begin
    process (clk)
    begin
      if rising_edge(clk) then
        if en = '1' then
          for b in 0 to 1 loop
            if we(b) = '1' then
              mem(to_integer(addr))(8 * b + 7 downto 8 * b) <= din(8 * b + 7 downto 8 * b);
            end if;
          end loop;
          dout <= mem(to_integer(addr));
        end if;
      end if;
    end process;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.prims_pkg.all;

entity delay_line is
  generic (TAPS : natural := 7; W : positive := 4);
  port (
    clk : in  std_logic;
    ce  : in  std_logic;
    d   : in  std_logic_vector(W - 1 downto 0);
    q   : out std_logic_vector(W - 1 downto 0)
  );
end entity;

architecture struct of delay_line is
  constant ADDR : std_ulogic_vector(3 downto 0) := std_ulogic_vector(to_unsigned(TAPS, 4));
begin
  bits : for i in d'range generate
    shreg : srl_prim
      generic map (INIT => (others => '0'))
      port map (Q => q(i), A => ADDR, CE => ce, CLK => clk, D => d(i));
  end generate;
end architecture;
