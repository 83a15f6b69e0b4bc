library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package trans_pkg is
  type op_t is (NONE, WRITE_OP, READ_OP, IDLE_OP);
  type op_vector is array (natural range <>) of op_t;
  function resolve_op(v : op_vector) return op_t;
  subtype rop_t is resolve_op op_t;

  type bus_rec_t is record
    rdy : std_logic;
    ack : std_logic;
    op : rop_t;
    addr : integer range 0 to 255;
    wdata : std_logic_vector(7 downto 0);
    rdata : std_logic_vector(7 downto 0);
    req : boolean;
    count : natural;
  end record;
  type bus_rec_vector is array (natural range <>) of bus_rec_t;

  -- integers resolve by maximum, logic by std_logic resolution, booleans by or
  function resolve_bus(v : bus_rec_vector) return bus_rec_t;
  subtype rbus_t is resolve_bus bus_rec_t;

  constant BUS_REST : bus_rec_t := (rdy => 'Z', ack => 'Z', op => NONE, addr => 0,
                                    wdata => (others => 'Z'), rdata => (others => 'Z'), req => false,
                                    count => 0);

  procedure bus_write(signal b : inout rbus_t; addr : natural; data : std_logic_vector(7 downto 0));
  procedure bus_read(signal b : inout rbus_t; addr : natural; variable data : out std_logic_vector);
  procedure bus_idle(signal b : inout rbus_t; cycles : positive);
end package;

package body trans_pkg is
  function resolve_op(v : op_vector) return op_t is
    variable r : op_t := NONE;
  begin
    for i in v'range loop
      if v(i) > r then
        r := v(i);
      end if;
    end loop;
    return r;
  end function;

  function resolve_bus(v : bus_rec_vector) return bus_rec_t is
    variable r : bus_rec_t := BUS_REST;
    variable ops : op_vector(v'range);
  begin
    for i in v'range loop
      r.rdy := resolved(std_ulogic_vector'(r.rdy, v(i).rdy));
      r.ack := resolved(std_ulogic_vector'(r.ack, v(i).ack));
      r.addr := maximum(r.addr, v(i).addr);
      for j in r.wdata'range loop
        r.wdata(j) := resolved(std_ulogic_vector'(r.wdata(j), v(i).wdata(j)));
        r.rdata(j) := resolved(std_ulogic_vector'(r.rdata(j), v(i).rdata(j)));
      end loop;
      r.req := r.req or v(i).req;
      r.count := maximum(r.count, v(i).count);
      ops(i) := v(i).op;
    end loop;
    r.op := resolve_op(ops);
    return r;
  end function;

  procedure bus_write(signal b : inout rbus_t; addr : natural; data : std_logic_vector(7 downto 0)) is
  begin
    b.op <= WRITE_OP;
    b.addr <= addr;
    b.wdata <= data;
    b.req <= not b.req;
    b.count <= b.count + 1;
    wait until b.ack'event and b.ack = '1';
    b.op <= NONE;
    b.wdata <= (others => 'Z');
    wait until b.ack = '0';
  end procedure;

  procedure bus_read(signal b : inout rbus_t; addr : natural; variable data : out std_logic_vector) is
  begin
    b.op <= READ_OP;
    b.addr <= addr;
    b.req <= not b.req;
    b.count <= b.count + 1;
    wait until b.ack = '1';
    data := b.rdata;
    b.op <= NONE;
    wait until b.ack = '0';
  end procedure;

  procedure bus_idle(signal b : inout rbus_t; cycles : positive) is
  begin
    b.op <= IDLE_OP;
    for i in 1 to cycles loop
      wait until b.rdy = '1';
      wait until b.rdy = '0';
    end loop;
    b.op <= NONE;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.trans_pkg.all;

entity bfm is
  port (rec : inout rbus_t; clk : in std_logic;
        mem_we : out std_logic; mem_addr : out unsigned(7 downto 0); mem_d : out std_logic_vector(7 downto 0);
        mem_q : in std_logic_vector(7 downto 0));
end entity;

architecture model of bfm is
begin
  process
  begin
    rec <= BUS_REST;
    rec.rdy <= '0';
    rec.ack <= '0';
    mem_we <= '0';
    mem_addr <= (others => '0');
    mem_d <= (others => '0');
    loop
      wait on rec.req, clk;
      if rec.req'event then
        wait until rising_edge(clk);
        mem_addr <= to_unsigned(rec.addr, 8);
        case rec.op is
          when WRITE_OP =>
            mem_we <= '1';
            mem_d <= rec.wdata;
            wait until rising_edge(clk);
            mem_we <= '0';
          when READ_OP =>
            wait until rising_edge(clk);
            wait until falling_edge(clk);
            rec.rdata <= mem_q;
          when others =>
            report "bfm: request without operation " & op_t'image(rec.op) severity error;
        end case;
        rec.ack <= '1';
        wait until rising_edge(clk);
        rec.ack <= '0';
        rec.rdata <= (others => 'Z');
      elsif rising_edge(clk) then
        rec.rdy <= '1', '0' after 3 ns;
      end if;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity ram is
  port (clk, we : in std_logic; addr : in unsigned(7 downto 0); d : in std_logic_vector(7 downto 0);
        q : out std_logic_vector(7 downto 0));
end entity;

architecture rtl of ram is
  type mem_t is array (0 to 255) of std_logic_vector(7 downto 0);
  signal mem : mem_t := (others => x"00");
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' then
        mem(to_integer(addr)) <= d;
      end if;
    end if;
  end process;
  q <= mem(to_integer(addr));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.trans_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal rec : rbus_t;
  signal clk : std_logic := '0';
  signal we : std_logic;
  signal a : unsigned(7 downto 0);
  signal d, q : std_logic_vector(7 downto 0);
  signal stop_clk : boolean := false;
begin
  clk <= not clk after 5 ns when not stop_clk;
  u_bfm : entity work.bfm port map (rec => rec, clk => clk, mem_we => we, mem_addr => a, mem_d => d, mem_q => q);
  u_ram : entity work.ram port map (clk => clk, we => we, addr => a, d => d, q => q);

  -- a second driver on the record: a monitor that only drives its count, resolved by maximum
  monitor : process
    variable seen : natural := 0;
  begin
    rec <= BUS_REST;
    loop
      wait until rec.ack = '1';
      seen := seen + 1;
      rec.count <= 100 * seen;
      report "monitor: " & op_t'image(rec.op) & " addr " & integer'image(rec.addr) & " count "
        & integer'image(rec.count) & " at " & time'image(now);
      exit when stop_clk;
    end loop;
    wait;
  end process;

  test : process
    variable data : std_logic_vector(7 downto 0);
    variable errors : natural := 0;
  begin
    rec <= BUS_REST;
    wait for 12 ns;
    for i in 0 to 3 loop
      bus_write(rec, 16 + i, std_logic_vector(to_unsigned(i * 37 + 5, 8)));
    end loop;
    bus_idle(rec, 2);
    report "idle done at " & time'image(now) & " op " & op_t'image(rec.op);
    for i in 3 downto 0 loop
      bus_read(rec, 16 + i, data);
      report "read " & integer'image(16 + i) & " = " & to_hstring(data) & " count " & integer'image(rec.count);
      if data /= std_logic_vector(to_unsigned(i * 37 + 5, 8)) then
        errors := errors + 1;
      end if;
    end loop;
    bus_read(rec, 200, data);
    report "unwritten = " & to_string(data);
    report "errors " & integer'image(errors) & " final count " & integer'image(rec.count)
      & " wdata " & to_string(rec.wdata);
    stop_clk <= true;
    wait;
  end process;
end architecture;
