-- Structural composition: components from a package, configuration
-- specifications in the architecture, generate forms with alternative labels,
-- block statements with their own ports, and nested configurations.
library ieee;
use ieee.std_logic_1164.all;

package cells_pkg is
  component dff_cell is
    generic (INIT : std_logic := '0');
    port (clk, d : in std_logic; q : out std_logic);
  end component dff_cell;

  component adder_cell
    port (a, b, ci : in std_logic; s, co : out std_logic);
  end component;

  component lut2 is
    generic (TABLE : std_logic_vector(3 downto 0));
    port (i0, i1 : in std_logic; o : out std_logic);
  end component;
end package cells_pkg;

library ieee;
use ieee.std_logic_1164.all;

entity dff_cell is
  generic (INIT : std_logic := '0');
  port (clk, d : in std_logic; q : out std_logic := INIT);
end entity;

architecture rtl of dff_cell is
begin
  q <= d when rising_edge(clk);
end architecture;

architecture neg of dff_cell is
begin
  process (clk) begin
    if falling_edge(clk) then q <= d; end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity adder_cell is
  port (a, b, ci : in std_logic; s, co : out std_logic);
end entity;

architecture gates of adder_cell is
  signal axb : std_logic;
begin
  axb <= a xor b;
  s   <= axb xor ci;
  co  <= (a and b) or (axb and ci);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity lut2 is
  generic (TABLE : std_logic_vector(3 downto 0));
  port (i0, i1 : in std_logic; o : out std_logic);
end entity;

architecture rtl of lut2 is
begin
  with std_logic_vector'(i1 & i0) select o <=
    TABLE(0) when "00",
    TABLE(1) when "01",
    TABLE(2) when "10",
    TABLE(3) when "11",
    'X'      when others;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.cells_pkg.all;

entity ripple_reg is
  generic (N : positive := 8; USE_NEG : boolean := false; STYLE : natural := 0);
  port (
    clk  : in  std_logic;
    a, b : in  std_logic_vector(N - 1 downto 0);
    ci   : in  std_logic;
    s    : out std_logic_vector(N - 1 downto 0);
    co   : out std_logic;
    x    : out std_logic_vector(N - 1 downto 0)
  );
end entity;

architecture struct of ripple_reg is
  signal c   : std_logic_vector(N downto 0);
  signal sum : std_logic_vector(N - 1 downto 0);
  for all : adder_cell use entity work.adder_cell(gates);
begin
  c(0) <= ci;

  bits : for i in 0 to N - 1 generate
    signal q_i : std_logic;
    for fa : adder_cell use entity work.adder_cell(gates);
  begin
    fa : adder_cell port map (a => a(i), b => b(i), ci => c(i), s => sum(i), co => c(i + 1));

    reg_sel : if pos: not USE_NEG generate
      ff : dff_cell generic map (INIT => '0') port map (clk, sum(i), q_i);
    elsif neg: USE_NEG generate
      ff : dff_cell generic map ('1') port map (clk => clk, d => sum(i), q => q_i);
    end generate reg_sel;

    s(i) <= q_i;
  end generate bits;

  co <= c(N);

  style_sel : case STYLE generate
    when xor_style: 0 =>
      xs : for i in x'range generate
        l : lut2 generic map (TABLE => "0110") port map (i0 => a(i), i1 => b(i), o => x(i));
      end generate;
    when and_style: 1 =>
      x <= a and b;
    when others =>
      blk : block
        port (pa, pb : in std_logic_vector; po : out std_logic_vector);
        port map (pa => a, pb => b, po => x);
      begin
        po <= pa nor pb;
      end block blk;
  end generate style_sel;
end architecture;

configuration ripple_reg_cfg of ripple_reg is
  for struct
    for bits(0 to 3)
      for reg_sel(pos)
        for ff : dff_cell
          use entity work.dff_cell(rtl);
        end for;
      end for;
      for reg_sel(neg)
        for ff : dff_cell
          use entity work.dff_cell(neg);
        end for;
      end for;
    end for;
    for bits(4 to 7)
      for reg_sel(pos)
        for all : dff_cell
          use entity work.dff_cell(rtl) generic map (INIT => '0');
        end for;
      end for;
    end for;
    for style_sel(xor_style)
      for xs
        for l : lut2 use entity work.lut2(rtl); end for;
      end for;
    end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;

entity ripple_top is
  port (
    clk  : in  std_logic;
    a, b : in  std_logic_vector(7 downto 0);
    s    : out std_logic_vector(7 downto 0);
    co   : out std_logic
  );
end entity;

architecture struct of ripple_top is
  component ripple_reg is
    generic (N : positive := 8; USE_NEG : boolean := false; STYLE : natural := 0);
    port (
      clk  : in  std_logic;
      a, b : in  std_logic_vector(N - 1 downto 0);
      ci   : in  std_logic;
      s    : out std_logic_vector(N - 1 downto 0);
      co   : out std_logic;
      x    : out std_logic_vector(N - 1 downto 0)
    );
  end component;
  signal unused : std_logic_vector(7 downto 0);
begin
  u0 : ripple_reg
    generic map (N => 8, USE_NEG => false, STYLE => 2)
    port map (clk => clk, a => a, b => b, ci => '0', s => s, co => co, x => open);

  u1 : configuration work.ripple_reg_cfg
    port map (clk => clk, a => a, b => not b, ci => '1', s => unused, co => open, x => open);
end architecture;

configuration ripple_top_cfg of ripple_top is
  for struct
    for u0 : ripple_reg
      use configuration work.ripple_reg_cfg;
    end for;
  end for;
end configuration;
