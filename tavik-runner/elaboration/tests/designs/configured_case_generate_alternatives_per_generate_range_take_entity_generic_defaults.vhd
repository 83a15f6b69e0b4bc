library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity stage is
  generic (ID : natural := 0; STEP : integer := 1);
  port (clk : in std_logic; din : in signed(15 downto 0); dout : out signed(15 downto 0));
end entity;
architecture plus of stage is
begin
  process begin
    wait until rising_edge(clk);
    dout <= din + STEP;
  end process;
end architecture;
architecture minus of stage is
begin
  process begin
    wait until rising_edge(clk);
    dout <= din - STEP * ID;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity chain is
  generic (N : positive := 4; MODE : string := "lin");
  port (clk : in std_logic; din : in signed(15 downto 0); dout : out signed(15 downto 0));
end entity;
architecture str of chain is
  component stage is
    generic (ID : natural; STEP : integer := 1);
    port (clk : in std_logic; din : in signed(15 downto 0); dout : out signed(15 downto 0));
  end component;
  type bus_t is array (0 to N) of signed(15 downto 0);
  signal b : bus_t;
begin
  b(0) <= din;
  gs : for i in 0 to N - 1 generate
    sel : case i mod 3 generate
      when c0: 0 =>
        s : stage generic map (ID => i) port map (clk, b(i), b(i + 1));
      when c1: 1 =>
        s : stage generic map (ID => i, STEP => 2) port map (clk, b(i), b(i + 1));
      when others =>
        b(i + 1) <= b(i);
    end generate;
  end generate;
  m : if lin: MODE = "lin" generate
    dout <= b(N);
  elsif dbl: MODE = "dbl" generate
    dout <= b(N) + b(N);
  else neg: generate
    dout <= -b(N);
  end generate;
end architecture;

configuration chain_cfg of chain is
  for str
    for gs(0 to 2)
      for sel(c0)
        for s : stage use entity work.stage(plus) generic map (STEP => 100); end for;
      end for;
      for sel(c1)
        for s : stage use entity work.stage(minus); end for;
      end for;
    end for;
    for gs(3 to N - 1)
      for sel(c0)
        for s : stage use entity work.stage(minus) generic map (STEP => 1000); end for;
      end for;
      for sel(c1)
        for s : stage use entity work.stage(plus) generic map (STEP => STEP * 7); end for;
      end for;
    end for;
    for m(dbl)
    end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity bench is
  generic (NSTG : positive := 5; M : string := "lin");
end entity;
architecture sim of bench is
  signal clk : std_logic := '0';
  signal din, dout : signed(15 downto 0) := (others => '0');
  signal done : boolean := false;
  component chain is
    generic (N : positive := 4; MODE : string := "lin");
    port (clk : in std_logic; din : in signed(15 downto 0); dout : out signed(15 downto 0));
  end component;
begin
  clk <= not clk after 5 ns when not done;
  u : chain generic map (N => NSTG, MODE => M) port map (clk, din, dout);
  process begin
    din <= to_signed(10, 16);
    for k in 1 to NSTG + 2 loop
      wait until rising_edge(clk);
    end loop;
    wait for 1 ns;
    report "N=" & integer'image(NSTG) & " mode=" & M & " dout=" & integer'image(to_integer(dout));
    done <= true;
    wait;
  end process;
end architecture;

configuration tb of bench is
  for sim
    for u : chain
      use configuration work.chain_cfg;
    end for;
  end for;
end configuration;
