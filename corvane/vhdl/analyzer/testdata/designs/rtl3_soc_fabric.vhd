-- SoC fabric: address-map tables, record and array generics, arbiters, a crossbar with generate by generic booleans and record-field aliases
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package r3_fabric_pkg is
  constant ABITS : natural := 32;
  constant DBITS : natural := 32;
  subtype addr_t is std_ulogic_vector(ABITS - 1 downto 0);
  subtype data_t is std_ulogic_vector(DBITS - 1 downto 0);
  type addr_arr_t is array (natural range <>) of addr_t;
  type nat_arr_t is array (natural range <>) of natural;
  type bool_arr_t is array (natural range <>) of boolean;

  type region_t is record
    base    : addr_t;
    mask    : addr_t;
    cached  : boolean;
    name    : string(1 to 4);
  end record;
  type region_arr_t is array (natural range <>) of region_t;

  constant MAP_C : region_arr_t := (
    0 => (base => x"00000000", mask => x"ffff0000", cached => true,  name => "IMEM"),
    1 => (base => x"80000000", mask => x"ffff0000", cached => true,  name => "DMEM"),
    2 => (base => x"f0000000", mask => x"fffff000", cached => false, name => "UART"),
    3 => (base => x"f0001000", mask => x"fffff000", cached => false, name => "GPIO")
  );
  constant NUM_REGIONS : natural := MAP_C'length;

  type master_req_t is record
    valid : std_ulogic;
    addr  : addr_t;
    wdata : data_t;
    wstrb : std_ulogic_vector(DBITS / 8 - 1 downto 0);
    write : std_ulogic;
    id    : unsigned(3 downto 0);
  end record;
  type master_rsp_t is record
    ready : std_ulogic;
    rdata : data_t;
    fault : std_ulogic;
  end record;
  constant MASTER_REQ_IDLE : master_req_t := (valid => '0', write => '0', id => (others => '0'), others => (others => '0'));
  constant MASTER_RSP_IDLE : master_rsp_t := ('0', (others => '0'), '0');
  type master_req_arr_t is array (natural range <>) of master_req_t;
  type master_rsp_arr_t is array (natural range <>) of master_rsp_t;

  type fabric_cfg_t is record
    masters    : positive;
    slaves     : positive;
    registered : boolean;
    prio       : nat_arr_t(0 to 3);
  end record;
  constant FABRIC_DEFAULT : fabric_cfg_t := (masters => 2, slaves => 4, registered => true, prio => (3, 2, 1, 0));

  function log2ceil(n : natural) return natural;
  function region_of(addr : addr_t; map_in : region_arr_t) return integer;
  function onehot2bin(v : std_ulogic_vector) return unsigned;
  function rr_next(req : std_ulogic_vector; last : natural) return natural;
  function "or"(l, r : master_rsp_t) return master_rsp_t;
  function to_hex(v : std_ulogic_vector) return string;
  function ones(n : natural) return std_ulogic_vector;
  function mask_bits(m : addr_t) return natural;
end package;

package body r3_fabric_pkg is
  function log2ceil(n : natural) return natural is
  begin
    if n <= 1 then
      return 0;
    end if;
    return log2ceil((n + 1) / 2) + 1;
  end function;

  function region_of(addr : addr_t; map_in : region_arr_t) return integer is
  begin
    for i in map_in'range loop
      if (addr and map_in(i).mask) = map_in(i).base then
        return i;
      end if;
    end loop;
    return -1;
  end function;

  function onehot2bin(v : std_ulogic_vector) return unsigned is
    variable r : unsigned(log2ceil(v'length) - 1 downto 0) := (others => '0');
    variable n : std_ulogic_vector(v'length - 1 downto 0) := v;
  begin
    for i in n'range loop
      if n(i) = '1' then
        r := r or to_unsigned(i, r'length);
      end if;
    end loop;
    return r;
  end function;

  function rr_next(req : std_ulogic_vector; last : natural) return natural is
    constant n : natural := req'length;
    alias r : std_ulogic_vector(n - 1 downto 0) is req;
    variable idx : natural;
  begin
    for k in 1 to n loop
      idx := (last + k) mod n;
      if r(idx) = '1' then
        return idx;
      end if;
    end loop;
    return last;
  end function;

  function "or"(l, r : master_rsp_t) return master_rsp_t is
  begin
    return (ready => l.ready or r.ready, rdata => l.rdata or r.rdata, fault => l.fault or r.fault);
  end function;

  function to_hex(v : std_ulogic_vector) return string is
  begin
    return to_hstring(v);
  end function;

  function ones(n : natural) return std_ulogic_vector is
    constant r : std_ulogic_vector(n - 1 downto 0) := (others => '1');
  begin
    return r;
  end function;

  function mask_bits(m : addr_t) return natural is
    variable c : natural := 0;
  begin
    for i in m'reverse_range loop
      if m(i) = '0' then c := c + 1; else exit; end if;
    end loop;
    return c;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r3_fabric_pkg.all;

entity r3_arbiter is
  generic (
    N        : positive := 4;
    ROUND_ROBIN : boolean := true;
    INIT_GNT : std_ulogic_vector := "0001"
  );
  port (
    clk, rst : in  std_ulogic;
    req      : in  std_ulogic_vector(N - 1 downto 0);
    gnt      : out std_ulogic_vector(N - 1 downto 0);
    gnt_idx  : out unsigned(log2ceil(N) - 1 downto 0)
  );
end entity;

architecture rtl of r3_arbiter is
  signal last : natural range 0 to N - 1;
  signal gnt_r : std_ulogic_vector(N - 1 downto 0) := INIT_GNT(N - 1 downto 0);
begin
  rr: if ROUND_ROBIN generate
    process(clk)
      variable nxt : natural range 0 to N - 1;
    begin
      if rising_edge(clk) then
        if rst = '1' then
          last <= N - 1;
          gnt_r <= (others => '0');
        elsif (req /= (req'range => '0')) then
          nxt := rr_next(req, last);
          last <= nxt;
          gnt_r <= (others => '0');
          gnt_r(nxt) <= '1';
        end if;
      end if;
    end process;
  end generate rr;

  fixed: if not ROUND_ROBIN generate
    process(req)
    begin
      gnt_r <= (others => '0');
      for i in 0 to N - 1 loop
        if req(i) = '1' then
          gnt_r(i) <= '1';
          exit;
        end if;
      end loop;
    end process;
  end generate fixed;

  gnt <= gnt_r;
  gnt_idx <= onehot2bin(gnt_r);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r3_fabric_pkg.all;

entity r3_crossbar is
  generic (
    CFG        : fabric_cfg_t := FABRIC_DEFAULT;
    REGIONS    : region_arr_t := MAP_C;
    USE_ARBITER : bool_arr_t(0 to 3) := (others => true);
    SLAVE_BASES : addr_arr_t := (x"00000000", x"80000000");
    TIMEOUT_CYCLES : natural := 255
  );
  port (
    clk_i : in  std_ulogic;
    rst_i : in  std_ulogic;
    m_req : in  master_req_arr_t(0 to CFG.masters - 1);
    m_rsp : out master_rsp_arr_t(0 to CFG.masters - 1);
    s_req : out master_req_arr_t(0 to CFG.slaves - 1);
    s_rsp : in  master_rsp_arr_t(0 to CFG.slaves - 1)
  );
end entity;

architecture rtl of r3_crossbar is
  constant M : positive := CFG.masters;
  constant S : positive := CFG.slaves;
  constant IDX_BITS : natural := log2ceil(M);
  type req_matrix_t is array (0 to S - 1) of std_ulogic_vector(M - 1 downto 0);
  type idx_arr_t is array (0 to S - 1) of unsigned(IDX_BITS - 1 downto 0);
  type sel_arr_t is array (0 to M - 1) of integer range -1 to REGIONS'length - 1;
  signal req_m, gnt_m : req_matrix_t;
  signal gnt_idx : idx_arr_t;
  signal sel : sel_arr_t;
  signal timeout : natural range 0 to TIMEOUT_CYCLES;
begin
  assert S <= REGIONS'length report "more slaves than regions: " & integer'image(S) severity failure;
  assert SLAVE_BASES(SLAVE_BASES'low) = REGIONS(0).base report "first slave base " & to_hex(SLAVE_BASES(0)) severity warning;

  decode: for mi in 0 to M - 1 generate
    sel(mi) <= region_of(m_req(mi).addr, REGIONS) when m_req(mi).valid = '1' else -1;
  end generate;

  per_slave: for si in 0 to S - 1 generate
    constant region : region_t := REGIONS(si);
    alias base is region.base;
  begin
    reqs: for mi in 0 to M - 1 generate
      req_m(si)(mi) <= '1' when sel(mi) = si else '0';
    end generate;

    arb: if USE_ARBITER(si) and M > 1 generate
      u_arb: entity work.r3_arbiter(rtl)
        generic map (N => M, ROUND_ROBIN => CFG.prio(si) > 0, INIT_GNT => ones(M))
        port map (clk => clk_i, rst => rst_i, req => req_m(si), gnt => gnt_m(si), gnt_idx => gnt_idx(si));
    elsif single: M = 1 generate
      gnt_m(si) <= req_m(si);
      gnt_idx(si) <= (others => '0');
    else passthru: generate
      gnt_m(si) <= req_m(si);
      gnt_idx(si) <= onehot2bin(req_m(si));
    end generate;

    reg: if CFG.registered generate
      process(clk_i)
      begin
        if rising_edge(clk_i) then
          if gnt_m(si) = (gnt_m(si)'range => '0') then
            s_req(si) <= MASTER_REQ_IDLE;
          else
            s_req(si) <= m_req(to_integer(gnt_idx(si)));
            s_req(si).addr(mask_bits(region.mask) - 1 downto 0) <=
              m_req(to_integer(gnt_idx(si))).addr(mask_bits(REGIONS(si).mask) - 1 downto 0);
          end if;
        end if;
      end process;
    else generate
      s_req(si) <= m_req(to_integer(gnt_idx(si))) when or gnt_m(si) else MASTER_REQ_IDLE;
    end generate;
  end generate per_slave;

  response: process(all)
    variable r : master_rsp_t;
  begin
    for mi in 0 to M - 1 loop
      r := MASTER_RSP_IDLE;
      for si in 0 to S - 1 loop
        if gnt_m(si)(mi) = '1' then
          r := r or s_rsp(si);
        end if;
      end loop;
      if sel(mi) = -1 and m_req(mi).valid = '1' then
        r.fault := '1';
        r.ready := '1';
      end if;
      m_rsp(mi) <= r;
    end loop;
  end process;

  watchdog: process(clk_i)
  begin
    if rising_edge(clk_i) then
      if rst_i = '1' or s_rsp(0).ready = '1' then
        timeout <= 0;
      elsif timeout /= TIMEOUT_CYCLES then
        timeout <= timeout + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r3_fabric_pkg.all;

entity r3_fabric_top is
  generic (SIM : boolean := false; WITH_DMEM : boolean := true);
  port (clk, rst : in std_ulogic; leds : out std_ulogic_vector(7 downto 0));
end entity;

architecture rtl of r3_fabric_top is
  constant XCFG : fabric_cfg_t := (masters => 2, slaves => 4, registered => not SIM, prio => (0, 1, 1, 0));
  signal m_req : master_req_arr_t(0 to 1) := (others => MASTER_REQ_IDLE);
  signal m_rsp : master_rsp_arr_t(0 to 1);
  signal s_req : master_req_arr_t(0 to 3);
  signal s_rsp : master_rsp_arr_t(0 to 3) := (others => MASTER_RSP_IDLE);
  type mem_t is array (0 to 255) of data_t;
  signal dmem : mem_t;
  alias dmem_req : master_req_t is s_req(1);
  alias dmem_addr is s_req(1).addr(9 downto 2);
begin
  xbar: entity work.r3_crossbar
    generic map (CFG => XCFG, REGIONS => MAP_C, USE_ARBITER => (0 => true, 1 => WITH_DMEM, others => false),
                 SLAVE_BASES => (MAP_C(0).base, MAP_C(1).base, MAP_C(2).base))
    port map (clk_i => clk, rst_i => rst, m_req => m_req, m_rsp => m_rsp, s_req => s_req, s_rsp => s_rsp);

  dmem_gen: if WITH_DMEM generate
    process(clk)
    begin
      if rising_edge(clk) then
        s_rsp(1).ready <= dmem_req.valid;
        if dmem_req.valid = '1' and dmem_req.write = '1' then
          for b in dmem_req.wstrb'range loop
            if dmem_req.wstrb(b) then
              dmem(to_integer(unsigned(dmem_addr)))(8 * b + 7 downto 8 * b) <= dmem_req.wdata(8 * b + 7 downto 8 * b);
            end if;
          end loop;
        end if;
        s_rsp(1).rdata <= dmem(to_integer(unsigned(dmem_addr)));
      end if;
    end process;
  end generate;

  m_req(0).valid <= '1';
  m_req(0).addr <= MAP_C(3).base or x"00000004";
  leds <= m_rsp(0).rdata(7 downto 0);

  sim_only: if SIM generate
    process
    begin
      for i in MAP_C'range loop
        report MAP_C(i).name & " at 0x" & to_hex(MAP_C(i).base) & " mask bits " & natural'image(mask_bits(MAP_C(i).mask));
      end loop;
      wait;
    end process;
  end generate;
end architecture;
