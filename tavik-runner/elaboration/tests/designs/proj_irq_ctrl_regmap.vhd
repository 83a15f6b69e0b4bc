library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
library regs_lib;
use regs_lib.reg_pkg.all;
use regs_lib.apb_bfm_pkg.all;
library irq_lib;
use irq_lib.irq_pkg.all;

entity tb is
  generic (N_SRC : positive := 12);
end entity;

architecture sim of tb is
  constant PERIOD : time := 10 ns;
  constant REGS   : reg_map_t := irq_map(N_SRC);
  signal clk     : std_logic := '0';
  signal rst     : std_logic := '1';
  signal sources : std_logic_vector(N_SRC - 1 downto 0) := (others => '0');
  signal apb_req : apb_req_t := APB_IDLE;
  signal apb_rsp : apb_rsp_t;
  signal irq     : std_logic;
  signal done    : boolean := false;
  signal phase   : natural := 0;

  function addr(name : string) return natural is
  begin
    return REGS(find(REGS, name)).addr;
  end function;
begin
  clk <= not clk after PERIOD / 2 when not done;

  dut : entity irq_lib.irq_ctrl
    generic map (N_SRC => N_SRC)
    port map (clk => clk, rst => rst, sources => sources, apb_req => apb_req, apb_rsp => apb_rsp, irq => irq);

  -- The peripherals: pulses on edge sources, a level held until its handler runs.
  peripherals : process
  begin
    wait until phase = 2;
    for round in 0 to 2 loop
      wait until rising_edge(clk);
      sources(3) <= '1';
      sources(7) <= '1';
      wait until rising_edge(clk);
      sources(3) <= '0';
      sources(7) <= '0';
      wait for 7 * PERIOD;
      sources(1) <= '1';
      wait until rising_edge(clk);
      sources(1) <= '0';
      wait for 40 * PERIOD;
    end loop;
    sources(10) <= '1';          -- level triggered: held until handled
    wait until phase = 3;
    sources(10) <= '0';
    wait;
  end process;

  cpu : process
    variable data    : word_t;
    variable err     : boolean;
    variable errors  : natural := 0;
    variable served  : natural := 0;
    type count_array_t is array (0 to N_SRC - 1) of natural;
    variable per_src : count_array_t := (others => 0);
    variable order   : line;
    variable id      : natural;

    procedure check(what : string; got, want : word_t) is
    begin
      if got /= want then
        errors := errors + 1;
        report what & ": x" & to_hstring(got) & ", expected x" & to_hstring(want) severity error;
      end if;
    end procedure;

    procedure read(name : string; variable v : out word_t) is
      variable e : boolean;
    begin
      apb_read(addr(name), v, clk, apb_req, apb_rsp, e);
      assert not e report "read of " & name & " failed" severity error;
    end procedure;

    procedure write(name : string; v : word_t) is
      variable e : boolean;
    begin
      apb_write(addr(name), v, clk, apb_req, apb_rsp, e);
      assert not e report "write of " & name & " failed" severity error;
    end procedure;

    -- Serves interrupts until irq stays low, handling the claimed source each time.
    procedure serve(limit : natural) is
      variable v : word_t;
      variable n : natural := 0;
    begin
      while irq = '1' and n < limit loop
        read("CLAIM", v);
        id := to_integer(unsigned(v));
        exit when id = 0;
        per_src(id - 1) := per_src(id - 1) + 1;
        served := served + 1;
        if order /= null then
          write(order, string'(" "));
        end if;
        write(order, integer'image(id - 1));
        if id - 1 = 10 then
          phase <= 3;            -- the handler quiets the level source before clearing it
          wait until rising_edge(clk);
          wait until rising_edge(clk);
        end if;
        v := (others => '0');
        v(id - 1) := '1';
        write("PENDING", v);
        wait until rising_edge(clk);
        n := n + 1;
      end loop;
    end procedure;
  begin
    wait for 3 * PERIOD;
    rst <= '0';
    wait until rising_edge(clk);
    for i in REGS'range loop
      report describe(REGS(i));
      read(trim(REGS(i).name), data);
      if REGS(i).kind = PULSE then
        check(trim(REGS(i).name) & " after reset", data, x"00000000");
      elsif REGS(i).kind /= RO or REGS(i).name = pad("ID") then
        check(trim(REGS(i).name) & " after reset", data, REGS(i).reset);
      end if;
    end loop;

    write("SCRATCH", x"12345678");
    read("SCRATCH", data);
    check("SCRATCH", data, x"12345678");
    write("ENABLE", x"FFFFFFFF");
    read("ENABLE", data);
    check("ENABLE masked to the sources", data, source_mask(N_SRC));
    write("ID", x"00000000");
    read("ID", data);
    check("ID is read-only", data, REGS(find(REGS, "ID")).reset);
    apb_read(16#40#, data, clk, apb_req, apb_rsp, err);
    report "read of x040: error " & boolean'image(err) & ", data x" & to_hstring(data);
    if not err then
      errors := errors + 1;
    end if;

    -- Source 10 is level triggered, source 5 is masked off.
    write("EDGE", source_mask(N_SRC) and not x"00000400");
    data := source_mask(N_SRC);
    data(5) := '0';
    write("ENABLE", data);
    phase <= 1;
    write("SWTRIG", x"00000021");   -- sources 0 and 5
    wait until rising_edge(clk);
    read("PENDING", data);
    check("PENDING after the software trigger", data, x"00000021");
    read("ACTIVE", data);
    check("ACTIVE: source 5 masked", data, x"00000001");
    serve(10);
    read("PENDING", data);
    check("PENDING: source 5 left", data, x"00000020");
    write("PENDING", x"00000020");

    phase <= 2;
    for t in 0 to 400 loop
      wait until rising_edge(clk);
      if irq = '1' then
        serve(20);
      end if;
    end loop;
    read("PENDING", data);
    check("PENDING at the end", data, x"00000000");
    report "served " & integer'image(served) & " in order " & order.all;
    deallocate(order);
    for s in per_src'range loop
      if per_src(s) > 0 then
        report "source " & integer'image(s) & ": " & integer'image(per_src(s));
      end if;
    end loop;
    report "errors " & integer'image(errors) & " at " & time'image(now);
    done <= true;
    wait;
  end process;
end architecture;
