library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- Two-process lane engine: a record of several generic-sized vectors and an array of lane records.
entity lane_engine is
  generic (DW : positive := 16; AW : positive := 10; LANES : positive := 4);
  port (clk, rst : in std_logic; din : in std_logic_vector(DW - 1 downto 0); valid : in std_logic;
        sum : out std_logic_vector(DW - 1 downto 0); addr : out std_logic_vector(AW - 1 downto 0));
end entity;

architecture two_process of lane_engine is
  type lane_t is record
    acc  : unsigned(DW - 1 downto 0);
    last : std_logic_vector(DW - 1 downto 0);
    hits : unsigned(7 downto 0);
  end record;
  type lanes_t is array (0 to LANES - 1) of lane_t;
  type reg_t is record
    addr  : unsigned(AW - 1 downto 0);
    data  : std_logic_vector(DW - 1 downto 0);
    mask  : std_logic_vector(DW - 1 downto 0);
    lane  : natural range 0 to LANES - 1;
    lanes : lanes_t;
    total : unsigned(DW - 1 downto 0);
  end record;
  constant LANE_INIT : lane_t := (acc => (others => '0'), last => (others => '0'), hits => (others => '0'));
  constant R_INIT : reg_t := (addr => (others => '0'), data => (others => '0'), mask => (others => '1'),
                              lane => 0, lanes => (others => LANE_INIT), total => (others => '0'));
  signal r, rin : reg_t := R_INIT;
begin
  comb : process (all)
    variable v : reg_t;
  begin
    v := r;
    if valid = '1' then
      v.data := din and r.mask;
      v.lanes(r.lane).acc := r.lanes(r.lane).acc + unsigned(din);
      v.lanes(r.lane).last := din;
      v.lanes(r.lane).hits := r.lanes(r.lane).hits + 1;
      v.addr := r.addr + 1;
      if r.lane = LANES - 1 then v.lane := 0; else v.lane := r.lane + 1; end if;
      v.total := r.total + unsigned(din);
      v.mask := r.mask(DW - 2 downto 0) & r.mask(DW - 1);
    end if;
    rin <= v;
    sum <= std_logic_vector(r.total);
    addr <= std_logic_vector(r.addr);
  end process;

  seq : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then r <= R_INIT; else r <= rin; end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;

entity tb is
  generic (CYCLES : positive := 1000);
end entity;

architecture bench of tb is
  signal clk, rst, valid : std_logic := '0';
  signal din : std_logic_vector(15 downto 0) := (others => '0');
  signal sum : std_logic_vector(15 downto 0);
  signal addr : std_logic_vector(9 downto 0);
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.lane_engine port map (clk, rst, din, valid, sum, addr);

  process
  begin
    rst <= '1';
    wait until rising_edge(clk);
    rst <= '0';
    valid <= '1';
    for i in 1 to CYCLES loop
      din <= std_logic_vector(to_unsigned(i * 7 mod 65536, 16));
      wait until rising_edge(clk);
    end loop;
    valid <= '0';
    wait until rising_edge(clk);
    report "sum " & to_hstring(sum) & " addr " & to_hstring(addr);
    running <= false;
    finish;
  end process;
end architecture;
