-- Two FIFOs of generic width and depth with their pointers in a record and their memory an array of
-- std_logic_vector, written and read at random from an LFSR.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity fifo is
  generic (WIDTH : natural := 16; DEPTH_LOG : natural := 4);
  port (clk, rst, wr, rd : in std_logic; din : in std_logic_vector(WIDTH-1 downto 0);
        dout : out std_logic_vector(WIDTH-1 downto 0) := (others => '0'); full, empty : out std_logic);
end entity;
architecture rtl of fifo is
  type mem_t is array (0 to 2**DEPTH_LOG-1) of std_logic_vector(WIDTH-1 downto 0);
  type ptrs_t is record
    wp, rp : unsigned(DEPTH_LOG-1 downto 0);
    count  : unsigned(DEPTH_LOG downto 0);
  end record;
  signal mem : mem_t;
  signal p : ptrs_t;
begin
  process (clk)
    variable v : ptrs_t;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        p <= ((others => '0'), (others => '0'), (others => '0'));
      else
        v := p;
        if wr = '1' and p.count /= 2**DEPTH_LOG then
          mem(to_integer(p.wp)) <= din; v.wp := p.wp + 1; v.count := v.count + 1;
        end if;
        if rd = '1' and p.count /= 0 then
          dout <= mem(to_integer(p.rp)); v.rp := p.rp + 1; v.count := v.count - 1;
        end if;
        p <= v;
      end if;
    end if;
  end process;
  full <= '1' when p.count = 2**DEPTH_LOG else '0';
  empty <= '1' when p.count = 0 else '0';
end architecture;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is generic (CYCLES : natural := 200000); end entity;
architecture sim of tb is
  signal clk, rst, wr, rd : std_logic := '0';
  signal din, dout : std_logic_vector(15 downto 0) := (others => '0');
  signal din2, dout2 : std_logic_vector(31 downto 0) := (others => '0');
  signal full, empty, full2, empty2 : std_logic;
begin
  u1 : entity work.fifo generic map (16, 4) port map (clk, rst, wr, rd, din, dout, full, empty);
  u2 : entity work.fifo generic map (32, 6) port map (clk, rst, wr, rd, din2, dout2, full2, empty2);
  clk <= not clk after 5 ns;
  process
    variable sum : unsigned(31 downto 0) := (others => '0');
    variable lfsr : std_logic_vector(15 downto 0) := x"ACE1";
  begin
    rst <= '1'; wait until rising_edge(clk); rst <= '0';
    for i in 0 to CYCLES loop
      wait until rising_edge(clk);
      lfsr := lfsr(14 downto 0) & (lfsr(15) xor lfsr(13) xor lfsr(12) xor lfsr(10));
      wr <= lfsr(0) and not full; rd <= lfsr(3) and not empty;
      din <= std_logic_vector(unsigned(din) + 1);
      din2 <= lfsr & std_logic_vector(unsigned(din) + 1);
      sum := sum + unsigned(dout) + unsigned(dout2);
    end loop;
    report "sum " & to_hstring(sum);
    std.env.finish;
  end process;
end architecture;
