
-- The same function written with operators on one signed view; selected for the core by configuration.
architecture compact of alu is
begin
  process (all)
    variable res : std_logic_vector(31 downto 0);
  begin
    with op select res :=
      std_logic_vector(signed(a) + signed(b)) when ALU_ADD,
      std_logic_vector(signed(a) - signed(b)) when ALU_SUB,
      a and b when ALU_AND,
      a or b when ALU_OR,
      a xor b when ALU_XOR,
      x"0000000" & "000" & (signed(a) ?< signed(b)) when ALU_SLT,
      std_logic_vector(unsigned(a) sll to_integer(unsigned(b(4 downto 0)))) when ALU_SLL,
      std_logic_vector(unsigned(a) srl to_integer(unsigned(b(4 downto 0)))) when ALU_SRL,
      std_logic_vector(shift_right(signed(a), to_integer(unsigned(b(4 downto 0))))) when ALU_SRA,
      b when ALU_PASSB;
    y <= res;
    zero <= nor res;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity timer is
  port (clk, rst : in std_logic; req : in bus_req32_t; rsp : out bus_rsp32_t; irq : out std_logic);
end entity;

architecture rtl of timer is
  type ctrl_t is record
    enable, irq_en, reload : std_logic;
  end record;
  signal ctrl : ctrl_t := ('0', '0', '0');
  signal count, compare : unsigned(31 downto 0) := (others => '0');
  signal pending : std_logic := '0';
  signal ack : std_logic := '0';
  signal rdata : std_logic_vector(31 downto 0) := (others => '0');
begin
  process (clk)
    variable sel : natural range 0 to 3;
  begin
    if rising_edge(clk) then
      ack <= '0';
      if rst = '1' then
        ctrl <= ('0', '0', '0');
        count <= (others => '0');
        pending <= '0';
      else
        if ctrl.enable = '1' then
          if count = compare then
            pending <= '1';
            count <= (others => '0') when ctrl.reload = '1' else count + 1;
            if ctrl.reload = '0' then
              ctrl.enable <= '0';
            end if;
          else
            count <= count + 1;
          end if;
        end if;
        if req.req = '1' and ack = '0' then
          ack <= '1';
          sel := to_integer(unsigned(req.addr(3 downto 2)));
          if req.we = '1' then
            case sel is
              when 0 => count <= unsigned(req.wdata);
              when 1 => compare <= unsigned(req.wdata);
              when 2 => ctrl <= (enable => req.wdata(0), irq_en => req.wdata(1), reload => req.wdata(2));
              when 3 =>
                if req.wdata(0) = '1' then
                  pending <= '0';
                end if;
            end case;
          end if;
          with sel select rdata <=
            std_logic_vector(count) when 0,
            std_logic_vector(compare) when 1,
            (2 => ctrl.reload, 1 => ctrl.irq_en, 0 => ctrl.enable, others => '0') when 2,
            (0 => pending, others => '0') when 3;
        end if;
      end if;
    end if;
  end process;
  irq <= pending and ctrl.irq_en;
  rsp <= (ack => ack, rdata => rdata);
end architecture;
-- A bounded queue of any element type, for scoreboards.
package queue_gpkg is
  generic (type elem_t; CAPACITY : positive := 16; function image(e : elem_t) return string);
  type store_t is array (0 to CAPACITY - 1) of elem_t;
  type queue_t is protected
    procedure push(e : elem_t);
    impure function pop return elem_t;
    impure function size return natural;
    impure function describe return string;
  end protected;
end package;

package body queue_gpkg is
  type queue_t is protected body
    variable items : store_t;
    variable head, count : natural := 0;

    procedure push(e : elem_t) is
    begin
      assert count < CAPACITY report "queue: full" severity failure;
      items((head + count) mod CAPACITY) := e;
      count := count + 1;
    end procedure;

    impure function pop return elem_t is
      variable e : elem_t;
    begin
      assert count > 0 report "queue: empty" severity failure;
      e := items(head);
      head := (head + 1) mod CAPACITY;
      count := count - 1;
      return e;
    end function;

    impure function size return natural is
    begin
      return count;
    end function;

    impure function describe return string is
    begin
      if count = 0 then
        return "[]";
      end if;
      return "[" & image(items(head)) & " .. " & integer'image(count) & " items]";
    end function;
  end protected body;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;
use work.bus_pkg.all;
use work.cpu_pkg.all;

package byte_queue is new work.queue_gpkg
  generic map (elem_t => std_logic_vector(7 downto 0), CAPACITY => 8, image => ieee.std_logic_1164.to_hstring);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;
use work.bus_pkg.all;
use work.cpu_pkg.all;

entity tb is
  generic (CLK_PER_BIT : positive := 4; MESSAGE : string := "Hi, SoC!");
end entity;

architecture bench of tb is
  constant PERIOD : time := 10 ns;
  signal clk, rst : std_logic := '1';
  signal req : bus_req32_t := REQ_IDLE;
  signal rsp : bus_rsp32_t;
  signal treq : bus_req32_t := REQ_IDLE;
  signal trsp : bus_rsp32_t;
  signal line_s, rx_strobe, irq : std_logic;
  signal rx_byte : std_logic_vector(7 downto 0);
  signal running : boolean := true;
  shared variable expected : work.byte_queue.queue_t;
  signal matched : natural := 0;
  signal alu_a, alu_b, y_rtl, y_compact : std_logic_vector(31 downto 0) := (others => '0');
  signal alu_op : alu_op_t := ALU_ADD;
  signal z_rtl, z_compact : std_logic;
begin
  clk <= not clk after PERIOD / 2 when running;

  u_uart : entity work.uart
    generic map (CLK_PER_BIT => CLK_PER_BIT, FIFO_DEPTH => 4)
    port map (clk => clk, rst => rst, req => req, rsp => rsp, tx => line_s, rx => line_s,
              rx_byte => rx_byte, rx_strobe => rx_strobe);

  u_timer : entity work.timer port map (clk => clk, rst => rst, req => treq, rsp => trsp, irq => irq);

  u_alu_rtl : entity work.alu(rtl) port map (op => alu_op, a => alu_a, b => alu_b, y => y_rtl, zero => z_rtl);
  u_alu_compact : entity work.alu(compact) port map (op => alu_op, a => alu_a, b => alu_b, y => y_compact, zero => z_compact);

  scoreboard : process (clk)
    variable want : std_logic_vector(7 downto 0);
  begin
    if rising_edge(clk) and rx_strobe = '1' then
      want := expected.pop;
      assert rx_byte = want
        report "rx 0x" & to_hstring(rx_byte) & ", expected 0x" & to_hstring(want) severity error;
      matched <= matched + 1;
    end if;
  end process;

  stim : process
    alias txf_level is <<signal .tb.u_uart.txf_level : natural>>;
    variable status : std_logic_vector(31 downto 0);
    variable mismatches : natural := 0;

    procedure access_bus(signal r : out bus_req32_t; signal s : in bus_rsp32_t; addr : natural;
                         data : std_logic_vector(31 downto 0) := (others => '0'); we : std_logic := '0';
                         variable rdata : out std_logic_vector(31 downto 0)) is
    begin
      r <= (req => '1', we => we, addr => std_logic_vector(to_unsigned(addr, 32)), wdata => data, be => "1111");
      wait until rising_edge(clk) and s.ack = '1';
      rdata := s.rdata;
      r <= REQ_IDLE;
      wait until rising_edge(clk);
    end procedure;
  begin
    wait for 2 * PERIOD;
    rst <= '0';
    wait until rising_edge(clk);
    -- the ALU architectures agree on a table of operands
    for op in alu_op_t loop
      for k in 0 to 3 loop
        alu_op <= op;
        alu_a <= std_logic_vector(to_signed(k * 977 - 1500, 32));
        alu_b <= std_logic_vector(to_signed(k * 5 - 7, 32)) when op >= ALU_SLL and op <= ALU_SRA
                 else std_logic_vector(to_signed(300 - k * 211, 32));
        wait for 1 ns;
        if y_rtl /= y_compact or z_rtl /= z_compact then
          report alu_op_t'image(op) & " differs: " & to_hstring(y_rtl) & " / " & to_hstring(y_compact) severity error;
          mismatches := mismatches + 1;
        end if;
      end loop;
    end loop;
    report "alu: " & integer'image(alu_op_t'pos(alu_op_t'high) + 1) & " operations checked, " &
           integer'image(mismatches) & " mismatches";
    -- one-shot timer
    access_bus(treq, trsp, 16#4#, x"00000010", '1', status);
    access_bus(treq, trsp, 16#8#, x"00000003", '1', status);
    wait until irq = '1' for 1 us;
    access_bus(treq, trsp, 16#0#, rdata => status);
    report "timer irq " & std_logic'image(irq) & ", count " & to_string(to_integer(unsigned(status)));
    access_bus(treq, trsp, 16#8#, rdata => status);
    report "timer ctrl " & to_string(status(2 downto 0)) & " after the one-shot";
    -- the message through the loop-back, pushing while the transmit FIFO has room
    for i in MESSAGE'range loop
      loop
        access_bus(req, rsp, 16#4#, rdata => status);
        exit when status(0) = '0';
      end loop;
      expected.push(std_logic_vector(to_unsigned(character'pos(MESSAGE(i)), 8)));
      access_bus(req, rsp, 16#0#, std_logic_vector(to_unsigned(character'pos(MESSAGE(i)), 32)), '1', status);
      if i = MESSAGE'left + 3 then
        report "queued " & expected.describe & ", tx fifo level " & to_string(txf_level);
      end if;
    end loop;
    wait until matched = MESSAGE'length for 100 us;
    -- the receive FIFO holds the last four bytes
    for i in 1 to 4 loop
      access_bus(req, rsp, 16#8#, rdata => status);
      report "rx fifo: " & character'val(to_integer(unsigned(status(7 downto 0))));
    end loop;
    access_bus(req, rsp, 16#4#, rdata => status);
    report "status " & to_string(status(2 downto 0)) & ", matched " & to_string(matched) & " of " &
           to_string(MESSAGE'length) & ", left " & to_string(expected.size);
    if matched = MESSAGE'length and mismatches = 0 then
      report "PASS";
    else
      report "FAIL" severity error;
    end if;
    running <= false;
    finish;
  end process;
end architecture;
