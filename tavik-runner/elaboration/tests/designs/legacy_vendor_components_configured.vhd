-- Vendor-style code: Synopsys arithmetic, components with many generics and synthesis attributes,
-- positional maps, a configuration of generate blocks, and a RAM kept in a shared variable.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity delay_cell is
  generic (DW : positive := 8; DEPTH : positive := 4; C_FAMILY : string := "virtex7";
           INIT : std_logic_vector := x"00"; SIM_MODE : boolean := true);
  port (clk : in std_logic; d : in std_logic_vector(DW-1 downto 0); q : out std_logic_vector(DW-1 downto 0));
  attribute X_INTERFACE_INFO : string;
  attribute X_INTERFACE_INFO of clk : signal is "xilinx.com:signal:clock:1.0 clk CLK";
end delay_cell;

architecture shift of delay_cell is
  type mem_t is array (0 to DEPTH-1) of std_logic_vector(DW-1 downto 0);
  signal mem : mem_t := (others => (others => INIT(INIT'low)));
  attribute shreg_extract : string;
  attribute shreg_extract of mem : signal is "no";
  attribute keep_hierarchy : string;
  attribute keep_hierarchy of shift : architecture is "yes";
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      mem <= d & mem(0 to DEPTH-2);
    end if;
  end process;
  q <= mem(DEPTH-1);
end shift;

architecture wire of delay_cell is
begin
  q <= d + 1;
end wire;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity ram16 is
  generic (AW : integer := 4; DW : integer := 8; INIT_FILE : string := "none"; INIT : std_logic_vector := x"AB");
  port (clk, we : in std_logic; addr : in std_logic_vector(AW-1 downto 0);
        di : in std_logic_vector(DW-1 downto 0); do : out std_logic_vector(DW-1 downto 0); busy : out std_logic);
end ram16;

architecture rtl of ram16 is
  type mem_t is array (0 to 2**AW-1) of std_logic_vector(DW-1 downto 0);
  shared variable mem : mem_t := (others => INIT);
  attribute ram_style : string;
  attribute ram_style of mem : variable is "distributed";
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      if we = '1' then mem(conv_integer(addr)) := di; end if;
      do <= mem(conv_integer(addr));
    end if;
  end process;
  busy <= '0';
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;

entity chain is
  generic (N : integer := 2; W : integer := 4);
  port (clk : in std_logic; din : in std_logic_vector(W-1 downto 0); dout : out std_logic_vector(W-1 downto 0));
end chain;

architecture struct of chain is
  component delay_cell is
    generic (DW : positive := 8; DEPTH : positive := 4; C_FAMILY : string := "virtex7";
             INIT : std_logic_vector := x"00"; SIM_MODE : boolean := true);
    port (clk : in std_logic; d : in std_logic_vector(DW-1 downto 0); q : out std_logic_vector(DW-1 downto 0));
  end component delay_cell;
  attribute box_type : string;
  attribute box_type of delay_cell : component is "user_black_box";
  type chain_t is array (0 to N) of std_logic_vector(W-1 downto 0);
  signal links : chain_t;
  attribute keep : string;
  attribute keep of links : signal is "true";
begin
  links(0) <= din;
  g : for i in 0 to N-1 generate
    -- synthesis translate_off
    -- synthesis translate_on
    c : delay_cell generic map (W, i + 1, "kintex7", x"00", false) port map (clk, links(i), links(i+1));
  end generate g;
  dout <= links(N);
end struct;

configuration chain_cfg of chain is
  for struct
    for g(0)
      for c : delay_cell use entity work.delay_cell(wire); end for;
    end for;
    for g(1 to 2)
      for all : delay_cell use entity work.delay_cell(shift) generic map (DW => DW, DEPTH => 2, C_FAMILY => open);
      end for;
    end for;
  end for;
end chain_cfg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is end tb;

architecture sim of tb is
  component ram16
    generic (AW : integer := 4; DW : integer := 8; INIT_FILE : string := "none"; INIT : std_logic_vector := x"AB");
    port (clk, we : in std_logic; addr : in std_logic_vector(AW-1 downto 0);
          di : in std_logic_vector(DW-1 downto 0); do : out std_logic_vector(DW-1 downto 0); busy : out std_logic);
  end component;
  for all : ram16 use entity work.ram16(rtl);
  signal clk, we : std_logic := '0';
  signal din, dout : std_logic_vector(3 downto 0) := "0000";
  signal addr : std_logic_vector(2 downto 0) := "000";
  signal di, do : std_logic_vector(7 downto 0);
begin
  dut : configuration work.chain_cfg generic map (3, 4) port map (clk, din, dout);
  mem : ram16 generic map (3, 8, "mem.hex", x"11") port map (clk, we, addr, di, do, open);

  process
    procedure tick is
    begin
      clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns;
    end procedure;
  begin
    for i in 1 to 6 loop
      din <= conv_std_logic_vector(i, 4);
      tick;
      report "cycle " & integer'image(i) & " out " & integer'image(conv_integer(unsigned(dout)));
    end loop;
    report "init " & integer'image(conv_integer(do));
    we <= '1'; addr <= "010"; di <= x"5C";
    tick;
    we <= '0'; addr <= "011";
    tick;
    report "other " & integer'image(conv_integer(do));
    addr <= "010";
    tick;
    report "written " & integer'image(conv_integer(do));
    wait;
  end process;
end sim;
