-- An AXI-lite style register block verified the way a small UVM-less bench does it: a master BFM in
-- procedures on a record of channels (address/data valid-ready handshakes with random ready delays
-- from the slave), a register model in a protected type as the reference, random reads and writes
-- with byte strobes, read-only and write-one-to-clear registers, and a summary at the end.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package axil_pkg is
  type axil_m2s is record
    awvalid : std_logic;
    awaddr : unsigned(3 downto 0);
    wvalid : std_logic;
    wdata : std_logic_vector(31 downto 0);
    wstrb : std_logic_vector(3 downto 0);
    bready : std_logic;
    arvalid : std_logic;
    araddr : unsigned(3 downto 0);
    rready : std_logic;
  end record;
  type axil_s2m is record
    awready : std_logic;
    wready : std_logic;
    bvalid : std_logic;
    bresp : std_logic_vector(1 downto 0);
    arready : std_logic;
    rvalid : std_logic;
    rdata : std_logic_vector(31 downto 0);
    rresp : std_logic_vector(1 downto 0);
  end record;
  constant m2s_idle : axil_m2s := ('0', x"0", '0', (others => '0'), x"0", '0', '0', x"0", '0');

  type reg_model_t is protected
    procedure write(addr : natural; data : std_logic_vector(31 downto 0); strb : std_logic_vector(3 downto 0));
    impure function read(addr : natural) return std_logic_vector;
    procedure set_status(v : std_logic_vector(31 downto 0));
  end protected;

  procedure axil_write(signal clk : in std_logic; signal m : out axil_m2s; signal s : in axil_s2m;
                       addr : natural; data : std_logic_vector(31 downto 0); strb : std_logic_vector(3 downto 0);
                       resp : out std_logic_vector(1 downto 0));
  procedure axil_read(signal clk : in std_logic; signal m : out axil_m2s; signal s : in axil_s2m;
                      addr : natural; data : out std_logic_vector(31 downto 0); resp : out std_logic_vector(1 downto 0));
end package;

package body axil_pkg is
  type reg_model_t is protected body
    type regs_t is array (0 to 3) of std_logic_vector(31 downto 0);
    variable regs : regs_t := (others => (others => '0'));
    procedure write(addr : natural; data : std_logic_vector(31 downto 0); strb : std_logic_vector(3 downto 0)) is
    begin
      for b in 0 to 3 loop
        if strb(b) = '1' then
          case addr is
            when 0 | 1 => regs(addr)(8 * b + 7 downto 8 * b) := data(8 * b + 7 downto 8 * b);
            when 2 => null;
            when others =>
              regs(3)(8 * b + 7 downto 8 * b) := regs(3)(8 * b + 7 downto 8 * b) and not data(8 * b + 7 downto 8 * b);
          end case;
        end if;
      end loop;
    end procedure;
    impure function read(addr : natural) return std_logic_vector is
    begin
      return regs(addr);
    end function;
    procedure set_status(v : std_logic_vector(31 downto 0)) is
    begin
      regs(2) := v;
      regs(3) := regs(3) or v;
    end procedure;
  end protected body;

  procedure axil_write(signal clk : in std_logic; signal m : out axil_m2s; signal s : in axil_s2m;
                       addr : natural; data : std_logic_vector(31 downto 0); strb : std_logic_vector(3 downto 0);
                       resp : out std_logic_vector(1 downto 0)) is
    variable aw_done, w_done : boolean := false;
  begin
    m.awvalid <= '1';
    m.awaddr <= to_unsigned(addr * 4, 4);
    m.wvalid <= '1';
    m.wdata <= data;
    m.wstrb <= strb;
    m.bready <= '1';
    loop
      wait until rising_edge(clk);
      if s.awready = '1' then
        aw_done := true;
        m.awvalid <= '0';
      end if;
      if s.wready = '1' then
        w_done := true;
        m.wvalid <= '0';
      end if;
      exit when aw_done and w_done;
    end loop;
    wait until rising_edge(clk) and s.bvalid = '1';
    resp := s.bresp;
    m.bready <= '0';
  end procedure;

  procedure axil_read(signal clk : in std_logic; signal m : out axil_m2s; signal s : in axil_s2m;
                      addr : natural; data : out std_logic_vector(31 downto 0); resp : out std_logic_vector(1 downto 0)) is
  begin
    m.arvalid <= '1';
    m.araddr <= to_unsigned(addr * 4, 4);
    m.rready <= '1';
    wait until rising_edge(clk) and s.arready = '1';
    m.arvalid <= '0';
    if s.rvalid /= '1' then
      wait until rising_edge(clk) and s.rvalid = '1';
    end if;
    data := s.rdata;
    resp := s.rresp;
    m.rready <= '0';
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axil_pkg.all;

entity regblock is
  port (clk, rst : in std_logic; m : in axil_m2s; s : out axil_s2m; status : in std_logic_vector(31 downto 0));
end entity;

architecture rtl of regblock is
  type regs_t is array (0 to 3) of std_logic_vector(31 downto 0);
  signal regs : regs_t := (others => (others => '0'));
  signal lfsr : std_logic_vector(7 downto 0) := x"A5";
  signal aw_seen, w_seen : boolean := false;
  signal aw_addr : natural range 0 to 3 := 0;
begin
  process(clk)
    variable ready_now : boolean;
    variable wa : natural range 0 to 3;
  begin
    if rising_edge(clk) then
      lfsr <= lfsr(6 downto 0) & (lfsr(7) xor lfsr(5) xor lfsr(4) xor lfsr(3));
      ready_now := lfsr(0) = '1' or lfsr(2) = '1';
      s.awready <= '0';
      s.wready <= '0';
      s.arready <= '0';
      if rst = '1' then
        regs <= (others => (others => '0'));
        s.bvalid <= '0';
        s.rvalid <= '0';
        aw_seen <= false;
        w_seen <= false;
      else
        regs(2) <= status;
        regs(3) <= regs(3) or status;
        if m.awvalid = '1' and not aw_seen and ready_now then
          s.awready <= '1';
          aw_seen <= true;
          aw_addr <= to_integer(m.awaddr(3 downto 2));
        end if;
        if m.wvalid = '1' and not w_seen and ready_now then
          s.wready <= '1';
          w_seen <= true;
        end if;
        if aw_seen and w_seen then
          wa := aw_addr;
          for b in 0 to 3 loop
            if m.wstrb(b) = '1' then
              case wa is
                when 0 | 1 => regs(wa)(8 * b + 7 downto 8 * b) <= m.wdata(8 * b + 7 downto 8 * b);
                when 2 => null;
                when others =>
                  regs(3)(8 * b + 7 downto 8 * b) <= (regs(3)(8 * b + 7 downto 8 * b) or status(8 * b + 7 downto 8 * b))
                                                    and not m.wdata(8 * b + 7 downto 8 * b);
              end case;
            end if;
          end loop;
          s.bvalid <= '1';
          s.bresp <= "10" when wa = 2 else "00";
          aw_seen <= false;
          w_seen <= false;
        end if;
        if m.bready = '1' and s.bvalid = '1' then
          s.bvalid <= '0';
        end if;
        if m.arvalid = '1' and ready_now and s.rvalid = '0' then
          s.arready <= '1';
          s.rvalid <= '1';
          s.rdata <= regs(to_integer(m.araddr(3 downto 2)));
          s.rresp <= "00";
        elsif m.rready = '1' and s.rvalid = '1' then
          s.rvalid <= '0';
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axil_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal m : axil_m2s := m2s_idle;
  signal s : axil_s2m;
  signal status : std_logic_vector(31 downto 0) := (others => '0');
  signal done : boolean := false;
  shared variable model : reg_model_t;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.regblock port map (clk, rst, m, s, status);

  stim : process
    variable seed : natural := 12345;
    variable addr : natural;
    variable data, got : std_logic_vector(31 downto 0);
    variable strb : std_logic_vector(3 downto 0);
    variable resp : std_logic_vector(1 downto 0);
    variable writes, reads, mismatches, slverrs : natural := 0;
    impure function rand(n : positive) return natural is
    begin
      seed := (seed * 25173 + 13849) mod 65536;
      return (seed / 16) mod n;
    end function;
  begin
    wait for 22 ns;
    rst <= '0';
    wait until rising_edge(clk);
    for i in 1 to 40 loop
      addr := rand(4);
      if rand(2) = 0 then
        data := std_logic_vector(to_unsigned(rand(65536), 16)) & std_logic_vector(to_unsigned(rand(65536), 16));
        strb := std_logic_vector(to_unsigned(1 + rand(15), 4));
        axil_write(clk, m, s, addr, data, strb, resp);
        model.write(addr, data, strb);
        writes := writes + 1;
        if resp /= "00" then
          slverrs := slverrs + 1;
        end if;
      else
        axil_read(clk, m, s, addr, got, resp);
        reads := reads + 1;
        if got /= model.read(addr) then
          mismatches := mismatches + 1;
          report "read " & integer'image(addr) & " got " & to_hstring(got) & " expected " & to_hstring(model.read(addr)) &
            " at " & time'image(now) severity error;
        end if;
      end if;
      if i = 20 then
        status <= x"0000_0F0F";
        model.set_status(x"0000_0F0F");
        wait until rising_edge(clk);
        wait until rising_edge(clk);
        status <= x"0000_0000";
        model.set_status(x"0000_0000");
        wait until rising_edge(clk);
      end if;
    end loop;
    report "writes " & integer'image(writes) & " reads " & integer'image(reads) & " mismatches " &
      integer'image(mismatches) & " slave errors " & integer'image(slverrs) & " at " & time'image(now);
    done <= true;
    wait;
  end process;
end architecture;
