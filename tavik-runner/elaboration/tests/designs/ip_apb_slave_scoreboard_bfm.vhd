-- An APB-style register slave (address decode with select?, wait states on
-- one region, an error response on unmapped addresses) driven by bus
-- procedures from a package, and checked by a protected-type scoreboard that
-- queues expected read data in a linked list.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package apb_pkg is
  type apb_req is record
    psel, penable, pwrite : std_logic;
    paddr : std_logic_vector(7 downto 0);
    pwdata : std_logic_vector(15 downto 0);
  end record;
  type apb_rsp is record
    pready, pslverr : std_logic;
    prdata : std_logic_vector(15 downto 0);
  end record;
  constant APB_IDLE : apb_req := ('0', '0', '0', x"00", x"0000");

  procedure apb_write(signal clk : in std_logic; signal req : out apb_req; signal rsp : in apb_rsp;
                      addr : natural; data : std_logic_vector(15 downto 0); err : out boolean);
  procedure apb_read(signal clk : in std_logic; signal req : out apb_req; signal rsp : in apb_rsp;
                     addr : natural; data : out std_logic_vector(15 downto 0); err : out boolean);

  type scoreboard is protected
    procedure expect(value : std_logic_vector(15 downto 0));
    procedure check(value : std_logic_vector(15 downto 0));
    impure function pending return natural;
    impure function mismatches return natural;
  end protected;
end package;

package body apb_pkg is
  procedure transfer(signal clk : in std_logic; signal req : out apb_req; signal rsp : in apb_rsp;
                     write : std_logic; addr : natural; wdata : std_logic_vector(15 downto 0);
                     rdata : out std_logic_vector(15 downto 0); err : out boolean) is
  begin
    req <= ('1', '0', write, std_logic_vector(to_unsigned(addr, 8)), wdata);
    wait until rising_edge(clk);
    req.penable <= '1';
    loop
      wait until rising_edge(clk);
      exit when rsp.pready = '1';
    end loop;
    rdata := rsp.prdata;
    err := rsp.pslverr = '1';
    req <= APB_IDLE;
  end procedure;

  procedure apb_write(signal clk : in std_logic; signal req : out apb_req; signal rsp : in apb_rsp;
                      addr : natural; data : std_logic_vector(15 downto 0); err : out boolean) is
    variable ignored : std_logic_vector(15 downto 0);
  begin
    transfer(clk, req, rsp, '1', addr, data, ignored, err);
  end procedure;

  procedure apb_read(signal clk : in std_logic; signal req : out apb_req; signal rsp : in apb_rsp;
                     addr : natural; data : out std_logic_vector(15 downto 0); err : out boolean) is
  begin
    transfer(clk, req, rsp, '0', addr, x"0000", data, err);
  end procedure;

  type scoreboard is protected body
    type node;
    type node_ptr is access node;
    type node is record
      value : std_logic_vector(15 downto 0);
      next_node : node_ptr;
    end record;
    variable head, tail : node_ptr := null;
    variable count, bad : natural := 0;

    procedure expect(value : std_logic_vector(15 downto 0)) is
      variable n : node_ptr := new node'(value, null);
    begin
      if tail = null then
        head := n;
      else
        tail.next_node := n;
      end if;
      tail := n;
      count := count + 1;
    end procedure;

    procedure check(value : std_logic_vector(15 downto 0)) is
      variable old : node_ptr;
    begin
      if head = null then
        report "unexpected read data " & to_hstring(value) severity error;
        bad := bad + 1;
        return;
      end if;
      if head.value /= value then
        report "read " & to_hstring(value) & ", expected " & to_hstring(head.value) severity error;
        bad := bad + 1;
      end if;
      old := head;
      head := head.next_node;
      if head = null then
        tail := null;
      end if;
      deallocate(old);
      count := count - 1;
    end procedure;

    impure function pending return natural is
    begin
      return count;
    end function;

    impure function mismatches return natural is
    begin
      return bad;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.apb_pkg.all;

entity apb_regs is
  port (clk, rst : in std_logic; req : in apb_req; rsp : out apb_rsp);
end entity;

architecture rtl of apb_regs is
  type regs_t is array (0 to 3) of std_logic_vector(15 downto 0);
  signal ctrl : regs_t := (others => (others => '0'));
  signal slow : regs_t := (x"5100", x"5101", x"5102", x"5103");
  signal waits : natural range 0 to 3 := 0;
  type region_t is (r_ctrl, r_slow, r_id, r_none);
  signal region : region_t;
begin
  -- 0x0-: control registers, 0x2-: slow region, 0xF0: identification
  with req.paddr select? region <=
    r_ctrl when "000000--",
    r_slow when "001000--",
    r_id when "11110000",
    r_none when others;

  process (all)
  begin
    rsp.pready <= '0';
    rsp.pslverr <= '0';
    rsp.prdata <= x"0000";
    if req.psel = '1' and req.penable = '1' then
      case region is
        when r_ctrl =>
          rsp.pready <= '1';
          rsp.prdata <= ctrl(to_integer(unsigned(req.paddr(1 downto 0))));
        when r_slow =>
          rsp.pready <= '1' when waits = 2 else '0';
          rsp.prdata <= slow(to_integer(unsigned(req.paddr(1 downto 0))));
        when r_id =>
          rsp.pready <= '1';
          rsp.prdata <= x"A9B0";
        when r_none =>
          rsp.pready <= '1';
          rsp.pslverr <= '1';
      end case;
    end if;
  end process;

  process (clk)
  begin
    if rising_edge(clk) then
      if req.psel = '1' and req.penable = '1' and region = r_slow and waits < 2 then
        waits <= waits + 1;
      else
        waits <= 0;
      end if;
      if req.psel = '1' and req.penable = '1' and req.pwrite = '1' then
        if region = r_ctrl then
          ctrl(to_integer(unsigned(req.paddr(1 downto 0)))) <= req.pwdata;
        elsif region = r_slow and waits = 2 then
          slow(to_integer(unsigned(req.paddr(1 downto 0)))) <= req.pwdata;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.apb_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal req : apb_req := APB_IDLE;
  signal rsp : apb_rsp;
  signal running : boolean := true;
  shared variable sb : scoreboard;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.apb_regs port map (clk, rst, req, rsp);

  process
    variable data : std_logic_vector(15 downto 0);
    variable err : boolean;
    variable errors : natural := 0;
    variable t0 : time;
  begin
    wait until rising_edge(clk);
    for i in 0 to 3 loop
      apb_write(clk, req, rsp, i, std_logic_vector(to_unsigned(16#1000# + i * 16#111#, 16)), err);
      sb.expect(std_logic_vector(to_unsigned(16#1000# + i * 16#111#, 16)));
    end loop;
    apb_write(clk, req, rsp, 16#21#, x"BEEF", err);
    for i in 3 downto 0 loop
      sb.expect(std_logic_vector(to_unsigned(16#1000# + i * 16#111#, 16)));
    end loop;
    for i in 0 to 3 loop
      apb_read(clk, req, rsp, i, data, err);
      sb.check(data);
    end loop;
    for i in 3 downto 0 loop
      apb_read(clk, req, rsp, i, data, err);
      sb.check(data);
    end loop;
    t0 := now;
    apb_read(clk, req, rsp, 16#21#, data, err);
    report "slow register " & to_hstring(data) & " in " & integer'image((now - t0) / 10 ns)
      & " cycles";
    apb_read(clk, req, rsp, 16#F0#, data, err);
    report "id " & to_hstring(data);
    apb_read(clk, req, rsp, 16#44#, data, err);
    report "unmapped read error " & boolean'image(err);
    sb.check(x"0000");
    report "scoreboard: pending " & integer'image(sb.pending) & ", mismatches "
      & integer'image(sb.mismatches);
    running <= false;
    wait;
  end process;
end architecture;
