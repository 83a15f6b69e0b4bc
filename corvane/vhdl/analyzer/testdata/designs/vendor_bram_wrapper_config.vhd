-- a vendor-style memory wrapper: attributes on entity, ports, labels and components, a component with
-- many generics, positional port maps and a configuration that maps generics
library ieee;
use ieee.numeric_std.all;
use ieee.std_logic_1164.all;
entity h_bram is
  generic (
    C_FAMILY : string := "virtex7";
    C_WIDTH_A : integer := 32;
    C_DEPTH_A : integer := 1024;
    C_INIT_FILE : string := "NONE";
    C_HAS_RSTA : integer range 0 to 1 := 0;
    C_USE_ECC : boolean := false;
    C_READ_LATENCY : natural := 1;
    C_SIM_COLLISION_CHECK : string := "ALL";
    C_CLK_PERIOD : time := 10 ns;
    C_INIT_VAL : bit_vector(7 downto 0) := x"00"
  );
  port (
    clka : in std_logic;
    ena : in std_logic := '1';
    wea : in std_logic_vector(0 downto 0);
    addra : in std_logic_vector(9 downto 0);
    dina : in std_logic_vector(C_WIDTH_A - 1 downto 0);
    douta : out std_logic_vector(C_WIDTH_A - 1 downto 0)
  );
  attribute dont_touch : string;
  attribute dont_touch of h_bram : entity is "true";
end entity;

architecture behav of h_bram is
  type mem_t is array (0 to C_DEPTH_A - 1) of std_logic_vector(C_WIDTH_A - 1 downto 0);
  signal mem : mem_t := (others => (others => '0'));
  attribute ram_style : string;
  attribute ram_style of mem : signal is "block";
begin
  process (clka)
  begin
    if rising_edge(clka) then
      if ena = '1' then
        if wea(0) = '1' then
          mem(to_integer(unsigned(addra))) <= dina;
        end if;
        douta <= mem(to_integer(unsigned(addra)));
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity h_bram_wrapper is
  port (
    clk : in std_logic;
    we : in std_logic;
    addr : in std_logic_vector(9 downto 0);
    din : in std_logic_vector(15 downto 0);
    dout : out std_logic_vector(15 downto 0)
  );
  attribute x_interface_info : string;
  attribute x_interface_parameter : string;
  attribute x_interface_info of clk : signal is "xilinx.com:signal:clock:1.0 clk CLK";
  attribute x_interface_parameter of clk : signal is "FREQ_HZ 100000000";
  attribute x_interface_info of din, dout : signal is "xilinx.com:interface:bram:1.0 BRAM_PORTA DIN";
end entity;

architecture wrapper of h_bram_wrapper is
  attribute core_generation_info : string;
  attribute core_generation_info of wrapper : architecture is "blk_mem_gen,v8_4";
  component h_bram is
    generic (
      C_FAMILY : string := "virtex7";
      C_WIDTH_A : integer := 32;
      C_DEPTH_A : integer := 1024;
      C_INIT_FILE : string := "NONE";
      C_HAS_RSTA : integer range 0 to 1 := 0;
      C_USE_ECC : boolean := false;
      C_READ_LATENCY : natural := 1;
      C_SIM_COLLISION_CHECK : string := "ALL";
      C_CLK_PERIOD : time := 10 ns;
      C_INIT_VAL : bit_vector(7 downto 0) := x"00"
    );
    port (
      clka : in std_logic;
      ena : in std_logic := '1';
      wea : in std_logic_vector(0 downto 0);
      addra : in std_logic_vector(9 downto 0);
      dina : in std_logic_vector(C_WIDTH_A - 1 downto 0);
      douta : out std_logic_vector(C_WIDTH_A - 1 downto 0)
    );
  end component;
  attribute syn_black_box : boolean;
  attribute syn_black_box of h_bram : component is true;
  attribute keep_hierarchy : string;
  attribute keep_hierarchy of u0 : label is "yes";
  signal wea : std_logic_vector(0 downto 0);
begin
  wea(0) <= we;
  u0 : h_bram
    generic map (
      C_FAMILY => "artix7",
      C_WIDTH_A => 16,
      C_DEPTH_A => 1024,
      C_INIT_FILE => "mem.coe",
      C_HAS_RSTA => 0,
      C_USE_ECC => false,
      C_READ_LATENCY => 1,
      C_SIM_COLLISION_CHECK => "NONE",
      C_CLK_PERIOD => 5 ns,
      C_INIT_VAL => "10100101"
    )
    port map (
      clka => clk,
      ena => open,
      wea => wea,
      addra => addr,
      dina => din,
      douta => dout
    );
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity h_vendor_tb is
end entity;

architecture tb of h_vendor_tb is
  signal clk, we : std_logic := '0';
  signal addr : std_logic_vector(9 downto 0) := (others => '0');
  signal din, dout : std_logic_vector(15 downto 0) := (others => '0');
  component h_bram_wrapper is
    port (
      clk : in std_logic;
      we : in std_logic;
      addr : in std_logic_vector(9 downto 0);
      din : in std_logic_vector(15 downto 0);
      dout : out std_logic_vector(15 downto 0)
    );
  end component;
begin
  clk <= not clk after 5 ns;
  dut : h_bram_wrapper port map (clk, we, addr, din, dout);
  process
  begin
    we <= '1';
    addr <= 10x"3";
    din <= x"beef";
    wait until rising_edge(clk);
    we <= '0';
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    report "dout " & to_hstring(dout) & " " & h_vendor_tb'path_name;
    std.env.stop(0);
  end process;
end architecture;

configuration h_vendor_cfg of h_vendor_tb is
  for tb
    for dut : h_bram_wrapper
      use entity work.h_bram_wrapper(wrapper);
      for wrapper
        for u0 : h_bram
          use entity work.h_bram(behav)
            generic map (C_WIDTH_A => C_WIDTH_A, C_DEPTH_A => 1024);
        end for;
      end for;
    end for;
  end for;
end configuration;
