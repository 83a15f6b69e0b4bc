-- Older-style DSP blocks: std_logic_arith + std_logic_signed, components,
-- configurations, guarded blocks and conv_* conversions.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_signed.all;

entity mac_legacy is
  generic (
    A_W   : integer := 12;
    B_W   : integer := 12;
    ACC_W : integer := 32
  );
  port (
    clk   : in  std_logic;
    clr   : in  std_logic;
    ce    : in  std_logic;
    a     : in  std_logic_vector(A_W - 1 downto 0);
    b     : in  std_logic_vector(B_W - 1 downto 0);
    acc_o : out std_logic_vector(ACC_W - 1 downto 0);
    ovf   : out std_logic
  );
end mac_legacy;

architecture rtl of mac_legacy is
  signal prod : std_logic_vector(A_W + B_W - 1 downto 0);
  signal acc  : std_logic_vector(ACC_W - 1 downto 0);
  signal prod_ext : std_logic_vector(ACC_W - 1 downto 0);
begin
  prod     <= a * b;
  prod_ext <= sxt(prod, ACC_W);

  process (clk)
    variable sum : std_logic_vector(ACC_W downto 0);
  begin
    if clk'event and clk = '1' then
      if clr = '1' then
        acc <= (others => '0');
        ovf <= '0';
      elsif ce = '1' then
        sum := (acc(ACC_W - 1) & acc) + (prod_ext(ACC_W - 1) & prod_ext);
        acc <= sum(ACC_W - 1 downto 0);
        ovf <= sum(ACC_W) xor sum(ACC_W - 1);
      end if;
    end if;
  end process;

  acc_o <= acc;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;

entity fir_tap is
  generic (COEF : integer := 3; W : integer := 10);
  port (
    clk  : in  std_logic;
    x_in : in  signed(W - 1 downto 0);
    x_o  : out signed(W - 1 downto 0);
    y_in : in  signed(2 * W + 3 downto 0);
    y_o  : out signed(2 * W + 3 downto 0)
  );
end fir_tap;

architecture rtl of fir_tap is
  constant C : signed(W - 1 downto 0) := conv_signed(COEF, W);
  signal x_r : signed(W - 1 downto 0);
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      x_r <= x_in;
      y_o <= y_in + (x_r * C);
    end if;
  end process;
  x_o <= x_r;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;

entity fir4 is
  generic (W : integer := 10);
  port (
    clk : in  std_logic;
    x   : in  std_logic_vector(W - 1 downto 0);
    y   : out std_logic_vector(2 * W + 3 downto 0)
  );
end fir4;

architecture struct of fir4 is
  component fir_tap
    generic (COEF : integer := 3; W : integer := 10);
    port (
      clk  : in  std_logic;
      x_in : in  signed(W - 1 downto 0);
      x_o  : out signed(W - 1 downto 0);
      y_in : in  signed(2 * W + 3 downto 0);
      y_o  : out signed(2 * W + 3 downto 0)
    );
  end component;

  type coef_array is array (0 to 3) of integer;
  constant COEFS : coef_array := (1, -3, 7, 2);

  type x_chain_t is array (0 to 4) of signed(W - 1 downto 0);
  type y_chain_t is array (0 to 4) of signed(2 * W + 3 downto 0);
  signal xs : x_chain_t;
  signal ys : y_chain_t;
begin
  xs(0) <= signed(x);
  ys(0) <= (others => '0');

  taps : for i in 0 to 3 generate
    u : fir_tap
      generic map (COEF => COEFS(i), W => W)
      port map (clk => clk, x_in => xs(i), x_o => xs(i + 1),
                y_in => ys(i), y_o => ys(i + 1));
  end generate;

  y <= conv_std_logic_vector(ys(4), y'length);
end struct;

configuration fir4_cfg of fir4 is
  for struct
    for taps
      for all : fir_tap
        use entity work.fir_tap(rtl);
      end for;
    end for;
  end for;
end configuration fir4_cfg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity guarded_reg is
  port (
    clk, en : in  std_logic;
    d       : in  std_logic_vector(7 downto 0);
    q       : out std_logic_vector(7 downto 0);
    bus_o   : out std_logic_vector(7 downto 0)
  );
end guarded_reg;

architecture dataflow of guarded_reg is
  signal q_i   : std_logic_vector(7 downto 0);
  signal bus_r : std_logic_vector(7 downto 0) bus;
  function wired_or (v : std_logic_vector) return std_logic is
    variable r : std_logic := '0';
  begin
    for i in v'range loop
      r := r or v(i);
    end loop;
    return r;
  end wired_or;
  disconnect bus_r : std_logic_vector after 2 ns;
begin
  regb : block (clk'event and clk = '1' and en = '1')
  begin
    q_i <= guarded d;
  end block regb;

  drv : block (en = '1')
    signal tmp : std_logic_vector(7 downto 0);
  begin
    tmp   <= q_i + "00000001";
    bus_r <= guarded tmp;
  end block drv;

  q     <= q_i;
  bus_o <= bus_r when wired_or(bus_r) = '1' else (others => 'Z');
end dataflow;

configuration guarded_reg_cfg of guarded_reg is
  for dataflow
  end for;
end guarded_reg_cfg;
