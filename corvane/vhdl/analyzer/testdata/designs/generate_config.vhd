-- A configurable datapath: nested generates over enumerations and ranges, if/elsif
-- generate alternatives with labels, and a configuration that binds inside them.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package dp_pkg is
  type stage_kind_t is (ADD_STAGE, XOR_STAGE, PASS_STAGE);
  type stage_list_t is array (natural range <>) of stage_kind_t;
  constant DEFAULT_STAGES : stage_list_t := (ADD_STAGE, XOR_STAGE, PASS_STAGE, ADD_STAGE);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity dp_cell is
  generic (OP : natural := 0; W : positive := 8);
  port (a, b : in unsigned(W - 1 downto 0); y : out unsigned(W - 1 downto 0));
end entity;

architecture add_arch of dp_cell is
begin
  y <= a + b;
end architecture;

architecture xor_arch of dp_cell is
begin
  y <= a xor b;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.dp_pkg.all;

entity datapath is
  generic (
    W      : positive := 8;
    STAGES : stage_list_t := DEFAULT_STAGES;
    LANES  : positive := 2
  );
  port (
    clk : in  std_logic;
    din : in  unsigned(W * LANES - 1 downto 0);
    key : in  unsigned(W - 1 downto 0);
    dout: out unsigned(W * LANES - 1 downto 0)
  );
end entity;

architecture structural of datapath is
  component dp_cell is
    generic (OP : natural := 0; W : positive := 8);
    port (a, b : in unsigned(W - 1 downto 0); y : out unsigned(W - 1 downto 0));
  end component;
  type lane_values_t is array (0 to STAGES'length) of unsigned(W - 1 downto 0);
  type all_values_t is array (0 to LANES - 1) of lane_values_t;
  signal values : all_values_t;
begin
  lanes_g : for l in 0 to LANES - 1 generate
    values(l)(0) <= din(W * l + W - 1 downto W * l);

    stages_g : for s in STAGES'range generate
      signal stage_out : unsigned(W - 1 downto 0);
    begin
      kind_g : if add_alt : STAGES(s) = ADD_STAGE generate
        cell : dp_cell generic map (OP => 0, W => W)
          port map (a => values(l)(s), b => key, y => stage_out);
      elsif xor_alt : STAGES(s) = XOR_STAGE generate
        cell : dp_cell generic map (OP => 1, W => W)
          port map (a => values(l)(s), b => key, y => stage_out);
      else pass_alt : generate
        stage_out <= values(l)(s);
      end generate kind_g;

      reg : process (clk)
      begin
        if rising_edge(clk) then
          values(l)(s + 1) <= stage_out;
        end if;
      end process;
    end generate stages_g;

    dout(W * l + W - 1 downto W * l) <= values(l)(STAGES'length);
  end generate lanes_g;
end architecture;

configuration datapath_cfg of datapath is
  for structural
    for lanes_g
      for stages_g
        for kind_g(add_alt)
          for cell : dp_cell
            use entity work.dp_cell(add_arch);
          end for;
        end for;
        for kind_g(xor_alt)
          for cell : dp_cell
            use entity work.dp_cell(xor_arch);
          end for;
        end for;
      end for;
    end for;
  end for;
end configuration;
