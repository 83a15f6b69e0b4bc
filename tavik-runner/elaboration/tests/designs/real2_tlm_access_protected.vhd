-- Transaction-level model: a protected FIFO of access-typed transactions shared by an initiator, a
-- target process that services them and a monitor that counts them
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package tlm_pkg is
  type cmd_t is (READ, WRITE, IDLE);
  type payload_t;
  type payload_ptr is access payload_t;
  type data_array is array (natural range <>) of unsigned(31 downto 0);
  type data_ptr is access data_array;
  type payload_t is record
    cmd : cmd_t;
    addr : natural;
    data : data_ptr;
    id : positive;
    next_p : payload_ptr;
  end record;

  type channel_t is protected
    procedure put(cmd : cmd_t; addr : natural; id : positive; data : data_array);
    procedure get(found : out boolean; cmd : out cmd_t; addr : out natural; id : out positive;
                  data : out data_array);
    impure function count return natural;
    impure function total return natural;
  end protected;

  type memory_t is protected
    procedure write(addr : natural; d : unsigned(31 downto 0));
    impure function read(addr : natural) return unsigned;
  end protected;
end package;

package body tlm_pkg is
  type channel_t is protected body
    variable head, tail : payload_ptr := null;
    variable n, seen : natural := 0;
    procedure put(cmd : cmd_t; addr : natural; id : positive; data : data_array) is
      variable p : payload_ptr := new payload_t'(cmd, addr, new data_array'(data), id, null);
    begin
      if tail = null then head := p; else tail.next_p := p; end if;
      tail := p;
      n := n + 1;
      seen := seen + 1;
    end procedure;
    procedure get(found : out boolean; cmd : out cmd_t; addr : out natural; id : out positive;
                  data : out data_array) is
      variable p : payload_ptr := head;
    begin
      found := p /= null;
      if p /= null then
        head := p.next_p;
        if head = null then tail := null; end if;
        n := n - 1;
        cmd := p.cmd; addr := p.addr; id := p.id; data := p.data.all;
        deallocate(p.data);
        deallocate(p);
      end if;
    end procedure;
    impure function count return natural is begin return n; end function;
    impure function total return natural is begin return seen; end function;
  end protected body;

  type memory_t is protected body
    type mem_t is array (0 to 63) of unsigned(31 downto 0);
    variable mem : mem_t := (others => (others => '0'));
    procedure write(addr : natural; d : unsigned(31 downto 0)) is
    begin
      mem(addr mod 64) := d;
    end procedure;
    impure function read(addr : natural) return unsigned is
    begin
      return mem(addr mod 64);
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tlm_pkg.all;

entity tb is
end tb;

architecture tlm of tb is
  shared variable req_ch, rsp_ch : channel_t;
  shared variable mem : memory_t;
  signal req_ev, rsp_ev : natural := 0;
  signal done : boolean := false;
begin
  initiator : process
    variable p : payload_ptr;
    variable errors : natural := 0;
    variable found : boolean;
  begin
    for burst in 0 to 3 loop
      p := new payload_t'(cmd => WRITE, addr => burst * 4, data => new data_array(0 to 3), id => burst + 1,
                          next_p => null);
      for k in p.data'range loop
        p.data(k) := to_unsigned(burst * 1000 + k, 32);
      end loop;
      req_ch.put(p.cmd, p.addr, p.id, p.data.all);
      deallocate(p.data);
      deallocate(p);
      req_ev <= req_ev + 1;
      wait for 10 ns;
    end loop;
    for burst in 3 downto 0 loop
      req_ch.put(READ, burst * 4, 10 + burst, (0 to 3 => (others => '0')));
      req_ev <= req_ev + 1;
      wait on rsp_ev;
      p := new payload_t'(IDLE, 0, new data_array(0 to 3), 1, null);
      rsp_ch.get(found, p.cmd, p.addr, p.id, p.data.all);
      assert found report "no response" severity failure;
      for k in p.data'range loop
        if p.data(k) /= burst * 1000 + k then errors := errors + 1; end if;
      end loop;
      report "response " & integer'image(p.id) & " " & cmd_t'image(p.cmd) & " first word "
        & integer'image(to_integer(p.data(0)));
      deallocate(p.data);
      deallocate(p);
    end loop;
    report "errors " & integer'image(errors) & ", requests " & integer'image(req_ch.total);
    done <= true;
    wait;
  end process;

  target : process
    variable found : boolean;
    variable cmd : cmd_t;
    variable addr : natural;
    variable id : positive;
    variable data : data_array(0 to 3);
  begin
    wait on req_ev;
    wait for 3 ns;
    loop
      req_ch.get(found, cmd, addr, id, data);
      exit when not found;
      case cmd is
        when WRITE =>
          for k in data'range loop
            mem.write(addr + k, data(k));
          end loop;
        when READ =>
          for k in data'range loop
            data(k) := mem.read(addr + k);
          end loop;
          rsp_ch.put(cmd, addr, id, data);
          rsp_ev <= rsp_ev + 1;
        when others =>
          null;
      end case;
    end loop;
  end process;

  monitor : process (req_ev, rsp_ev)
  begin
    if now > 0 ns then
      report "at " & time'image(now) & " queued " & integer'image(req_ch.count) & " responses "
        & integer'image(rsp_ch.total);
    end if;
  end process;
end tlm;
