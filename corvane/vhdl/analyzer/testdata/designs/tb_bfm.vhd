-- Bus functional model in a package: procedures driving record signals, waiting on
-- clocks, checking responses; a memory model with a protected sparse store.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package mem_bfm_pkg is
  type mem_if_t is record
    addr  : std_logic_vector(15 downto 0);
    wdata : std_logic_vector(31 downto 0);
    we    : std_logic;
    req   : std_logic;
  end record;

  type mem_rsp_t is record
    rdata : std_logic_vector(31 downto 0);
    ack   : std_logic;
  end record;

  constant MEM_IF_IDLE : mem_if_t := (addr => (others => '0'), wdata => (others => '0'), we => '0', req => '0');

  procedure mem_write (
    signal   clk  : in  std_logic;
    signal   bus_o : out mem_if_t;
    signal   rsp  : in  mem_rsp_t;
    constant addr : in  natural;
    constant data : in  std_logic_vector(31 downto 0);
    constant timeout : in time := 1 us);

  procedure mem_read (
    signal   clk  : in  std_logic;
    signal   bus_o : out mem_if_t;
    signal   rsp  : in  mem_rsp_t;
    constant addr : in  natural;
    variable data : out std_logic_vector(31 downto 0));

  procedure mem_check (
    signal   clk  : in  std_logic;
    signal   bus_o : out mem_if_t;
    signal   rsp  : in  mem_rsp_t;
    constant addr : in  natural;
    constant expected : in std_logic_vector(31 downto 0);
    variable errors : inout natural);

  type sparse_mem_t is protected
    procedure write (addr : natural; data : std_logic_vector(31 downto 0));
    impure function read (addr : natural) return std_logic_vector;
  end protected;
end package;

package body mem_bfm_pkg is
  procedure mem_write (
    signal   clk  : in  std_logic;
    signal   bus_o : out mem_if_t;
    signal   rsp  : in  mem_rsp_t;
    constant addr : in  natural;
    constant data : in  std_logic_vector(31 downto 0);
    constant timeout : in time := 1 us) is
  begin
    wait until rising_edge(clk);
    bus_o <= (addr => std_logic_vector(to_unsigned(addr, 16)), wdata => data, we => '1', req => '1');
    wait until rising_edge(clk) and rsp.ack = '1' for timeout;
    assert rsp.ack = '1' report "write timeout at " & to_hstring(to_unsigned(addr, 16)) severity error;
    bus_o <= MEM_IF_IDLE;
  end procedure;

  procedure mem_read (
    signal   clk  : in  std_logic;
    signal   bus_o : out mem_if_t;
    signal   rsp  : in  mem_rsp_t;
    constant addr : in  natural;
    variable data : out std_logic_vector(31 downto 0)) is
  begin
    wait until rising_edge(clk);
    bus_o.addr <= std_logic_vector(to_unsigned(addr, bus_o.addr'length));
    bus_o.we <= '0';
    bus_o.req <= '1';
    loop
      wait until rising_edge(clk);
      exit when rsp.ack = '1';
    end loop;
    data := rsp.rdata;
    bus_o <= MEM_IF_IDLE;
  end procedure;

  procedure mem_check (
    signal   clk  : in  std_logic;
    signal   bus_o : out mem_if_t;
    signal   rsp  : in  mem_rsp_t;
    constant addr : in  natural;
    constant expected : in std_logic_vector(31 downto 0);
    variable errors : inout natural) is
    variable got : std_logic_vector(31 downto 0);
  begin
    mem_read(clk, bus_o, rsp, addr, got);
    if got /= expected then
      errors := errors + 1;
      report "read " & to_hstring(got) & " expected " & to_hstring(expected) severity error;
    end if;
  end procedure;

  type sparse_mem_t is protected body
    type entry_t;
    type entry_ptr_t is access entry_t;
    type entry_t is record
      addr : natural;
      data : std_logic_vector(31 downto 0);
      next_entry : entry_ptr_t;
    end record;
    variable head : entry_ptr_t;

    procedure write (addr : natural; data : std_logic_vector(31 downto 0)) is
      variable e : entry_ptr_t := head;
    begin
      while e /= null loop
        if e.addr = addr then
          e.data := data;
          return;
        end if;
        e := e.next_entry;
      end loop;
      head := new entry_t'(addr, data, head);
    end procedure;

    impure function read (addr : natural) return std_logic_vector is
      variable e : entry_ptr_t := head;
    begin
      while e /= null loop
        if e.addr = addr then
          return e.data;
        end if;
        e := e.next_entry;
      end loop;
      return (31 downto 0 => 'U');
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mem_bfm_pkg.all;

entity tb_mem_bfm is
end entity;

architecture sim of tb_mem_bfm is
  signal clk : std_logic := '0';
  signal bus_s : mem_if_t := MEM_IF_IDLE;
  signal rsp : mem_rsp_t := (rdata => (others => '0'), ack => '0');
  shared variable model : sparse_mem_t;
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;

  responder : process (clk)
  begin
    if rising_edge(clk) then
      rsp.ack <= '0';
      if bus_s.req = '1' and rsp.ack = '0' then
        if bus_s.we = '1' then
          model.write(to_integer(unsigned(bus_s.addr)), bus_s.wdata);
        else
          rsp.rdata <= model.read(to_integer(unsigned(bus_s.addr)));
        end if;
        rsp.ack <= '1';
      end if;
    end if;
  end process;

  stimulus : process
    variable errors : natural := 0;
    variable data : std_logic_vector(31 downto 0);
  begin
    for i in 0 to 7 loop
      mem_write(clk, bus_s, rsp, i * 4, std_logic_vector(to_unsigned(i * 17, 32)));
    end loop;
    mem_write(clk, bus_s, rsp, addr => 100, data => x"DEADBEEF", timeout => 200 ns);
    for i in 0 to 7 loop
      mem_check(clk, bus_s, rsp, i * 4, std_logic_vector(to_unsigned(i * 17, 32)), errors);
    end loop;
    mem_read(clk, bus_s, rsp, 100, data);
    assert data = x"DEADBEEF";
    report "BFM test finished with " & integer'image(errors) & " errors";
    finished <= true;
    wait;
  end process;
end architecture;
