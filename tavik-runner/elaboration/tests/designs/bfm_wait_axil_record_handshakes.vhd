-- AXI-lite master procedures against a register slave with random-ish wait states.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
  generic (N : natural := 2);
end entity;

architecture sim of tb is
  type axil_t is record
    awvalid, wvalid, bready, arvalid, rready : std_logic;
    awaddr, araddr : unsigned(3 downto 0);
    wdata : std_logic_vector(31 downto 0);
  end record;
  type axil_s_t is record
    awready, wready, bvalid, arready, rvalid : std_logic;
    rdata : std_logic_vector(31 downto 0);
  end record;
  signal clk : std_logic := '0';
  signal running : boolean := true;
  signal m : axil_t := ('0', '0', '0', '0', '0', x"0", x"0", (others => '0'));
  signal s : axil_s_t := ('0', '0', '0', '0', '0', (others => '0'));
  signal timeouts : natural := 0;

  procedure axil_write (signal clk : in std_logic; signal m : inout axil_t; signal s : in axil_s_t;
                        addr : natural; data : std_logic_vector(31 downto 0); ok : out boolean) is
  begin
    wait until rising_edge(clk);
    m.awvalid <= '1';
    m.awaddr <= to_unsigned(addr, 4);
    m.wvalid <= '1';
    m.wdata <= data;
    loop
      wait until rising_edge(clk);
      if s.awready = '1' then m.awvalid <= '0'; end if;
      if s.wready = '1' then m.wvalid <= '0'; end if;
      exit when s.awready = '1' and s.wready = '1';
    end loop;
    m.bready <= '1';
    wait until s.bvalid = '1' for 100 ns;
    ok := s.bvalid = '1';
    wait until rising_edge(clk);
    m.bready <= '0';
  end procedure;

  procedure axil_read (signal clk : in std_logic; signal m : inout axil_t; signal s : in axil_s_t;
                       addr : natural; data : out std_logic_vector(31 downto 0)) is
  begin
    wait until rising_edge(clk);
    m.arvalid <= '1';
    m.araddr <= to_unsigned(addr, 4);
    wait until rising_edge(clk) and s.arready = '1';
    m.arvalid <= '0';
    m.rready <= '1';
    if s.rvalid /= '1' then
      wait until s.rvalid = '1';
    end if;
    data := s.rdata;
    wait until rising_edge(clk);
    m.rready <= '0';
  end procedure;
begin
  clk <= not clk after 5 ns when running;

  slave : process
    type regs_t is array (0 to 15) of std_logic_vector(31 downto 0);
    variable regs : regs_t := (others => (others => '0'));
    variable lfsr : unsigned(7 downto 0) := x"a5";
    variable delay : natural;
  begin
    wait until rising_edge(clk);
    lfsr := lfsr(6 downto 0) & (lfsr(7) xor lfsr(5) xor lfsr(4) xor lfsr(3));
    delay := to_integer(lfsr(1 downto 0));
    if m.awvalid = '1' and m.wvalid = '1' and s.awready = '0' then
      for i in 1 to delay loop wait until rising_edge(clk); end loop;
      s.awready <= '1'; s.wready <= '1';
      regs(to_integer(m.awaddr)) := m.wdata;
      wait until rising_edge(clk);
      s.awready <= '0'; s.wready <= '0';
      s.bvalid <= '1';
      wait until rising_edge(clk) and m.bready = '1';
      s.bvalid <= '0';
    elsif m.arvalid = '1' then
      s.arready <= '1';
      wait until rising_edge(clk);
      s.arready <= '0';
      for i in 1 to delay loop wait until rising_edge(clk); end loop;
      s.rvalid <= '1';
      s.rdata <= regs(to_integer(m.araddr));
      wait until rising_edge(clk) and m.rready = '1';
      s.rvalid <= '0';
    end if;
  end process;

  master : process
    variable ok : boolean;
    variable d : std_logic_vector(31 downto 0);
    variable sum : unsigned(31 downto 0) := (others => '0');
    variable bad : natural := 0;
  begin
    for r in 1 to N loop
      for a in 0 to 15 loop
        axil_write(clk, m, s, a, std_logic_vector(to_unsigned(r * 1000 + a, 32)), ok);
        if not ok then bad := bad + 1; end if;
      end loop;
      for a in 15 downto 0 loop
        axil_read(clk, m, s, a, d);
        if unsigned(d) /= to_unsigned(r * 1000 + a, 32) then bad := bad + 1; end if;
        sum := sum + unsigned(d);
      end loop;
    end loop;
    report "axil: sum " & to_hstring(sum) & " bad " & integer'image(bad) & " at " & time'image(now);
    running <= false;
    wait;
  end process;
end architecture;
