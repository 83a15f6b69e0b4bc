-- A co-simulation bindings package as C-model flows ship it: foreign subprograms declared, no package
-- body, next to constants and types that the design uses. The bench never calls the foreign subprograms.
library ieee;
use ieee.std_logic_1164.all;

package model_bindings is
  constant MODEL_VERSION : natural := 7;
  subtype word_t is std_logic_vector(15 downto 0);
  type cmd_t is (CMD_NOP, CMD_LOAD, CMD_STEP);

  function model_open (path : string) return integer;
  attribute foreign of model_open : function is "VHPIDIRECT model_open";
  procedure model_step (handle : integer; cmd : cmd_t; data : out integer);
  attribute foreign of model_step : procedure is "VHPIDIRECT model_step";
  impure function model_now return integer;
  attribute foreign of model_now : function is "VHPIDIRECT model_now";
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.model_bindings.all;

entity accumulator is
  port (clk : in std_logic; cmd : in cmd_t; din : in word_t; acc : out word_t);
end entity;

architecture rtl of accumulator is
  signal sum : unsigned(15 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      case cmd is
        when CMD_LOAD => sum <= unsigned(din);
        when CMD_STEP => sum <= sum + unsigned(din);
        when CMD_NOP => null;
      end case;
    end if;
  end process;
  acc <= std_logic_vector(sum);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.model_bindings.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal cmd : cmd_t := CMD_NOP;
  signal din, acc : word_t := (others => '0');
begin
  clk <= not clk after 5 ns;
  dut : entity work.accumulator port map (clk, cmd, din, acc);
  process
  begin
    report "bindings version " & integer'image(MODEL_VERSION);
    cmd <= CMD_LOAD;
    din <= x"0010";
    wait until rising_edge(clk);
    cmd <= CMD_STEP;
    for i in 1 to 3 loop
      din <= std_logic_vector(to_unsigned(i, 16));
      wait until rising_edge(clk);
    end loop;
    cmd <= CMD_NOP;
    wait until rising_edge(clk);
    report "acc = " & to_hstring(acc) & " (" & cmd_t'image(cmd) & ")";
    assert unsigned(acc) = 22 report "wrong sum" severity failure;
    std.env.finish;
  end process;
end architecture;
