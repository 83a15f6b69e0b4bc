library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package apb_pkg is
  type apb_req_t is record
    paddr : unsigned(11 downto 0);
    psel : std_logic;
    penable : std_logic;
    pwrite : std_logic;
    pwdata : std_logic_vector(31 downto 0);
  end record;
  type apb_rsp_t is record
    prdata : std_logic_vector(31 downto 0);
    pready : std_logic;
    pslverr : std_logic;
  end record;
  constant APB_REQ_INIT : apb_req_t := (paddr => (others => '0'), psel => '0', penable => '0', pwrite => '0', pwdata => (others => '0'));
  constant APB_RSP_INIT : apb_rsp_t := (prdata => (others => '0'), pready => '0', pslverr => '0');
  type apb_rsp_arr is array (natural range <>) of apb_rsp_t;

  procedure apb_write(signal clk : in std_logic; signal req : out apb_req_t; signal rsp : in apb_rsp_t;
                      addr : natural; data : std_logic_vector(31 downto 0); variable err : out boolean);
  procedure apb_read(signal clk : in std_logic; signal req : out apb_req_t; signal rsp : in apb_rsp_t;
                     addr : natural; variable data : out std_logic_vector(31 downto 0); variable err : out boolean);
end package;

package body apb_pkg is
  procedure apb_xfer(signal clk : in std_logic; signal req : out apb_req_t; signal rsp : in apb_rsp_t;
                     addr : natural; wr : std_logic; wdata : std_logic_vector(31 downto 0);
                     variable rdata : out std_logic_vector(31 downto 0); variable err : out boolean) is
    variable waits : natural := 0;
  begin
    req <= (paddr => to_unsigned(addr, 12), psel => '1', penable => '0', pwrite => wr, pwdata => wdata);
    wait until rising_edge(clk);
    req.penable <= '1';
    loop
      wait until rising_edge(clk);
      exit when rsp.pready = '1';
      waits := waits + 1;
      assert waits < 100 report "APB timeout at " & integer'image(addr) severity failure;
    end loop;
    rdata := rsp.prdata;
    err := rsp.pslverr = '1';
    req.psel <= '0';
    req.penable <= '0';
  end procedure;

  procedure apb_write(signal clk : in std_logic; signal req : out apb_req_t; signal rsp : in apb_rsp_t;
                      addr : natural; data : std_logic_vector(31 downto 0); variable err : out boolean) is
    variable dummy : std_logic_vector(31 downto 0);
  begin
    apb_xfer(clk, req, rsp, addr, '1', data, dummy, err);
  end procedure;

  procedure apb_read(signal clk : in std_logic; signal req : out apb_req_t; signal rsp : in apb_rsp_t;
                     addr : natural; variable data : out std_logic_vector(31 downto 0); variable err : out boolean) is
  begin
    apb_xfer(clk, req, rsp, addr, '0', (others => '0'), data, err);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.apb_pkg.all;
-- register slave with a number of wait states
entity apb_regs is
  generic (NREGS : positive := 4; WAIT_STATES : natural := 0; RO_MASK : std_logic_vector := "0000");
  port (clk, rst : in std_logic; req : in apb_req_t; rsp : out apb_rsp_t; regs_o : out std_logic_vector(NREGS * 32 - 1 downto 0));
end entity;
architecture rtl of apb_regs is
  type regs_t is array (0 to NREGS - 1) of std_logic_vector(31 downto 0);
  signal regs : regs_t := (others => (others => '0'));
  signal wcnt : natural range 0 to WAIT_STATES := 0;
  alias ro : std_logic_vector(RO_MASK'length - 1 downto 0) is RO_MASK;
begin
  outs : for i in 0 to NREGS - 1 generate
    regs_o(i * 32 + 31 downto i * 32) <= regs(i);
  end generate;
  process (clk)
    variable idx : natural;
  begin
    if rising_edge(clk) then
      rsp.pready <= '0';
      rsp.pslverr <= '0';
      if rst = '1' then
        regs <= (others => (others => '0')); wcnt <= 0;
      elsif req.psel = '1' and req.penable = '1' and rsp.pready = '0' then
        if wcnt < WAIT_STATES then
          wcnt <= wcnt + 1;
        else
          wcnt <= 0;
          rsp.pready <= '1';
          idx := to_integer(req.paddr(7 downto 2));
          if idx >= NREGS then
            rsp.pslverr <= '1';
            rsp.prdata <= x"DEADBEEF";
          elsif req.pwrite = '1' then
            if ro(idx) = '1' then rsp.pslverr <= '1';
            else regs(idx) <= req.pwdata; end if;
          else
            rsp.prdata <= regs(idx);
          end if;
        end if;
      end if;
      -- read-only register 0 counts cycles when present
      if ro(0) = '1' and rst = '0' then
        regs(0) <= std_logic_vector(unsigned(regs(0)) + 1);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.apb_pkg.all;
-- decoder: upper address nibble selects a slave
entity apb_mux is
  generic (N : positive);
  port (req : in apb_req_t; reqs : out work.apb_pkg.apb_req_t; sel : out natural range 0 to 15; rsps : in apb_rsp_arr(0 to N - 1); rsp : out apb_rsp_t);
end entity;
architecture rtl of apb_mux is
  signal s : natural range 0 to 15;
begin
  s <= to_integer(req.paddr(11 downto 8));
  sel <= s;
  reqs <= req;
  rsp <= rsps(s) when s < N else (prdata => x"0BADADD0", pready => req.psel and req.penable, pslverr => '1');
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.apb_pkg.all;
entity tb is end entity;
architecture sim of tb is
  constant N : positive := 3;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal req, req_all : apb_req_t := APB_REQ_INIT;
  signal reqs : apb_req_t;
  type req_arr is array (0 to N - 1) of apb_req_t;
  signal sreq : req_arr;
  signal rsps : apb_rsp_arr(0 to N - 1);
  signal rsp : apb_rsp_t;
  signal sel : natural range 0 to 15;
  signal r0 : std_logic_vector(4 * 32 - 1 downto 0);
  signal r1 : std_logic_vector(2 * 32 - 1 downto 0);
  signal r2 : std_logic_vector(8 * 32 - 1 downto 0);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  mux : entity work.apb_mux generic map (N) port map (req => req, reqs => reqs, sel => sel, rsps => rsps, rsp => rsp);
  gsel : for i in 0 to N - 1 generate
    signal psel_i : std_logic;
  begin
    psel_i <= reqs.psel when sel = i else '0';
    sreq(i) <= (reqs.paddr, psel_i, reqs.penable, reqs.pwrite, reqs.pwdata);
  end generate;
  s0 : entity work.apb_regs generic map (NREGS => 4, WAIT_STATES => 0, RO_MASK => "0001") port map (clk, rst, sreq(0), rsps(0), r0);
  s1 : entity work.apb_regs generic map (NREGS => 2, WAIT_STATES => 2, RO_MASK => "10") port map (clk, rst, sreq(1), rsps(1), r1);
  s2 : entity work.apb_regs generic map (8, 1, x"00") port map (clk => clk, rst => rst, req => sreq(2), rsp => rsps(2), regs_o => r2);

  process
    variable d : std_logic_vector(31 downto 0);
    variable err : boolean;
    variable errs, slverrs, writes, reads : natural := 0;
    variable exp : std_logic_vector(31 downto 0);
    variable t0 : time;
    procedure check(addr : natural; expect : std_logic_vector(31 downto 0); expect_err : boolean) is
    begin
      apb_read(clk, req, rsp, addr, d, err);
      reads := reads + 1;
      if err then slverrs := slverrs + 1; end if;
      if err /= expect_err or (not err and d /= expect) then
        errs := errs + 1;
        report "read " & to_hstring(to_unsigned(addr, 12)) & " = " & to_hstring(d) & " err " & boolean'image(err) & ", expected " & to_hstring(expect) severity error;
      end if;
    end procedure;
  begin
    wait for 20 ns;
    rst <= '0';
    wait until rising_edge(clk);
    t0 := now;
    for round in 0 to 9 loop
      for s in 0 to 3 loop
        for r in 0 to 8 loop
          apb_write(clk, req, rsp, s * 256 + r * 4, std_logic_vector(to_unsigned(round * 1000 + s * 100 + r, 32)), err);
          writes := writes + 1;
          if err then slverrs := slverrs + 1; end if;
        end loop;
      end loop;
      for s in 0 to 3 loop
        for r in 0 to 8 loop
          exp := std_logic_vector(to_unsigned(round * 1000 + s * 100 + r, 32));
          case s is
            when 0 => if r = 0 then next; end if; check(s * 256 + r * 4, exp, r >= 4);
            when 1 =>
              if r = 1 then exp := (others => '0'); end if;
              check(s * 256 + r * 4, exp, r >= 2);
            when 2 => check(s * 256 + r * 4, exp, r >= 8);
            when others => check(s * 256 + r * 4, exp, true);
          end case;
        end loop;
      end loop;
    end loop;
    apb_read(clk, req, rsp, 0, d, err);
    report "writes " & integer'image(writes) & " reads " & integer'image(reads) & " slave errors " & integer'image(slverrs)
      & " mismatches " & integer'image(errs) & " cycles " & integer'image((now - t0) / 10 ns)
      & " cycle counter " & integer'image(to_integer(unsigned(d))) & " r2(5) " & to_hstring(r2(5 * 32 + 31 downto 5 * 32));
    stop <= true;
    std.env.finish;
  end process;
end architecture;
