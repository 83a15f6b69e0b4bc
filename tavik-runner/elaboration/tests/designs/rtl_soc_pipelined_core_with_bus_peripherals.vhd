-- The test program, written out as a hex image for the instruction memory to read.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.soc_util.all;

package program_image is
  constant IMAGE : word_array := (
    x"45401000", x"40200100", x"40400008", x"40600000", x"41000002", x"41200001",
    x"4160000A", x"41A0000F", x"50810000", x"04632000", x"40210004", x"4042FFFF",
    x"6440FFFC", x"54600200", x"4080FFFF", x"54800204", x"4080005A", x"58800205",
    x"5CA00205", x"54A00208", x"4080001E", x"548A0204", x"40800007", x"548A0208",
    x"4080000F", x"548A0304", x"40800005", x"548A0300", x"00000000", x"00000000",
    x"00000000", x"00000000", x"50AA0308", x"54A0020C", x"408000A5", x"548A0100",
    x"50AA0104", x"0CA54800", x"64A0FFFE", x"50AA0100", x"54A00210", x"40E00053",
    x"50AA0004", x"0CA54800", x"64A0FFFE", x"54EA0000", x"40E00055", x"50AA0004",
    x"0CA54800", x"64A0FFFE", x"54EA0000", x"40E0004D", x"50AA0004", x"0CA54800",
    x"64A0FFFE", x"54EA0000", x"40E0003D", x"50AA0004", x"0CA54800", x"64A0FFFE",
    x"54EA0000", x"40C0001C", x"20833000", x"0C846800", x"40E40030", x"19C45800",
    x"65C00002", x"40E70007", x"50AA0004", x"0CA54800", x"64A0FFFE", x"54EA0000",
    x"40C6FFFC", x"19C60000", x"61C0FFF4", x"40E0000A", x"50AA0004", x"0CA54800",
    x"64A0FFFE", x"54EA0000", x"50AA0004", x"0CA54000", x"64A0FFFE", x"41800003",
    x"50AA020C", x"60A0FFFF", x"552A020C", x"418CFFFF", x"6580FFFC", x"540A0208",
    x"6800005C", x"40600000", x"FC000000");
  impure function write_image(name : string) return string;
  constant PROGRAM_FILE : string;
end package;

package body program_image is
  impure function write_image(name : string) return string is
    file f : text open write_mode is name;
    variable l : line;
  begin
    write(l, string'("# test program"));
    writeline(f, l);
    for i in IMAGE'range loop
      hwrite(l, IMAGE(i));
      writeline(f, l);
    end loop;
    return name;
  end function;

  constant PROGRAM_FILE : string := write_image("prog.hex");
end package body;

-- The same function written with operators on one signed view; selected for the core by configuration.
architecture compact of alu is
begin
  process (op, a, b)
    variable res : std_logic_vector(31 downto 0);
  begin
    res := std_logic_vector(signed(a) + signed(b)) when op = ALU_ADD else
           std_logic_vector(signed(a) - signed(b)) when op = ALU_SUB else
           a and b when op = ALU_AND else
           a or b when op = ALU_OR else
           a xor b when op = ALU_XOR else
           x"0000000" & "000" & (signed(a) ?< signed(b)) when op = ALU_SLT else
           std_logic_vector(unsigned(a) sll to_integer(unsigned(b(4 downto 0)))) when op = ALU_SLL else
           std_logic_vector(unsigned(a) srl to_integer(unsigned(b(4 downto 0)))) when op = ALU_SRL else
           std_logic_vector(shift_right(signed(a), to_integer(unsigned(b(4 downto 0))))) when op = ALU_SRA else
           b;
    y <= res;
    zero <= nor res;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.soc_util.all;

entity regfile is
  generic (NREGS : positive := 32);
  port (
    clk          : in std_logic;
    ra1, ra2     : in unsigned(log2ceil(NREGS) - 1 downto 0);
    rd1, rd2     : out word_t;
    we           : in std_logic;
    wa           : in unsigned(log2ceil(NREGS) - 1 downto 0);
    wd           : in word_t
  );
end entity;

architecture rtl of regfile is
  signal regs : word_array(0 to NREGS - 1) := (others => (others => '0'));
  alias r0 : word_t is regs(0);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' and wa /= 0 then
        regs(to_integer(wa)) <= wd;
      end if;
    end if;
  end process;

  -- Writes in the same cycle are seen by reads (write-through).
  process (all)
  begin
    if ra1 = 0 then
      rd1 <= r0;
    elsif we = '1' and wa = ra1 then
      rd1 <= wd;
    else
      rd1 <= regs(to_integer(ra1));
    end if;
    rd2 <= r0 when ra2 = 0 else wd when we = '1' and wa = ra2 else regs(to_integer(ra2));
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.soc_util.all;

entity imem is
  generic (WORDS : positive := 256; INIT_FILE : string := "prog.hex");
  port (addr : in unsigned(31 downto 0); data : out word_t);
end entity;

architecture rom of imem is
  impure function load(name : string) return word_array is
    file f : text open read_mode is name;
    variable l : line;
    variable w : word_t;
    variable good : boolean;
    variable mem : word_array(0 to WORDS - 1) := (others => (others => '0'));
    variable i : natural := 0;
  begin
    while not endfile(f) loop
      readline(f, l);
      next when l'length = 0 or l(l'low) = '#';
      hread(l, w, good);
      assert good report "imem: bad hex word on line " & integer'image(i + 1) severity failure;
      mem(i) := w;
      i := i + 1;
    end loop;
    report "imem: loaded " & integer'image(i) & " words from " & name;
    return mem;
  end function;

  constant ROM : word_array(0 to WORDS - 1) := load(INIT_FILE);
begin
  data <= ROM(to_integer(addr(31 downto 2))) when to_integer(addr(31 downto 2)) < WORDS else (others => '0');
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.soc_util.all;
use work.cpu_pkg.all;
use work.bus_pkg.all;

entity cpu is
  generic (IMEM_WORDS : positive := 256; PROGRAM : string := "prog.hex"; TRACE : boolean := false);
  port (
    clk, rst : in std_logic;
    dbus_req : out bus_req32_t;
    dbus_rsp : in bus_rsp32_t;
    halted   : out std_logic;
    retired  : out natural
  );
end entity;

architecture pipelined of cpu is
  component alu is
    port (op : in alu_op_t; a, b : in std_logic_vector(31 downto 0); y : out std_logic_vector(31 downto 0); zero : out std_logic);
  end component;

  signal state : cpu_state_t := ST_RESET;
  signal pc : unsigned(31 downto 0) := (others => '0');
  signal if_id : if_id_t := IF_ID_NOP;
  signal id_ex : id_ex_t := ID_EX_NOP;
  signal ex_mem : ex_mem_t := EX_MEM_NOP;
  signal mem_wb : mem_wb_t := MEM_WB_NOP;

  signal fetched : word_t;
  signal ra1, ra2 : reg_idx_t;
  signal rd1, rd2 : word_t;
  signal fwd_a, fwd_b, alu_b, alu_y : word_t;
  signal alu_zero : std_logic;
  signal mem_stall, load_use, taken, halting : boolean;
  signal target : unsigned(31 downto 0);
  signal mem_result : word_t;
  signal wb_we : std_logic;
  signal n_retired : natural := 0;

  alias id_instr : word_t is if_id.instr;
  alias id_opc : std_logic_vector(5 downto 0) is if_id.instr(31 downto 26);

  function is_mem(op : op_t) return boolean is
  begin
    return op = OP_LW or op = OP_SW or op = OP_SB or op = OP_LBU;
  end function;

  function is_load(op : op_t) return boolean is
  begin
    return op = OP_LW or op = OP_LBU;
  end function;

  function uses_rd_as_source(op : op_t) return boolean is
  begin
    case op is
      when OP_SW | OP_SB | OP_BEQ | OP_BNE => return true;
      when others => return false;
    end case;
  end function;
begin
  u_imem : entity work.imem
    generic map (WORDS => IMEM_WORDS, INIT_FILE => PROGRAM)
    port map (addr => pc, data => fetched);

  u_rf : entity work.regfile
    generic map (NREGS => 32)
    port map (clk => clk, ra1 => ra1, ra2 => ra2, rd1 => rd1, rd2 => rd2,
              we => wb_we, wa => mem_wb.rd, wd => mem_wb.result);

  u_alu : alu port map (op => id_ex.alu_op, a => fwd_a, b => alu_b, y => alu_y, zero => alu_zero);

  -- Decode-stage register addresses.
  ra1 <= unsigned(id_instr(20 downto 16));
  ra2 <= unsigned(id_instr(25 downto 21)) when uses_rd_as_source(decode_op(id_opc)) else unsigned(id_instr(15 downto 11));
  wb_we <= '1' when mem_wb.valid = '1' and mem_wb.wr_reg else '0';

  -- Forwarding into the execute stage: the newest producer wins.
  forward : process (all)
    impure function pick(src : reg_idx_t; from_id : word_t) return word_t is
    begin
      if src = 0 then
        return from_id;
      elsif ex_mem.valid = '1' and ex_mem.wr_reg and not is_load(ex_mem.op) and ex_mem.rd = src then
        return ex_mem.result;
      elsif mem_wb.valid = '1' and mem_wb.wr_reg and mem_wb.rd = src then
        return mem_wb.result;
      end if;
      return from_id;
    end function;
  begin
    fwd_a <= pick(id_ex.rs1, id_ex.a);
    fwd_b <= pick(id_ex.rs2, id_ex.b);
  end process;

  alu_b <= id_ex.imm when id_ex.use_imm else fwd_b;
  target <= id_ex.pc + unsigned(shift_left(signed(id_ex.imm), 2)) when id_ex.op /= OP_JMP
            else unsigned(id_ex.imm(29 downto 0)) & "00";

  taken <= id_ex.valid = '1' and ((id_ex.op = OP_BEQ and fwd_a = fwd_b) or
                                  (id_ex.op = OP_BNE and fwd_a /= fwd_b) or id_ex.op = OP_JMP);

  hazard : process (all)
    variable op : op_t;
  begin
    op := decode_op(id_opc);
    load_use <= false;
    if id_ex.valid = '1' and is_load(id_ex.op) and id_ex.rd /= 0 and if_id.valid = '1' then
      if unsigned(id_instr(20 downto 16)) = id_ex.rd then
        load_use <= true;
      elsif unsigned(id_instr(15 downto 11)) = id_ex.rd and op >= OP_ADD and op <= OP_SRA then
        load_use <= true;
      elsif uses_rd_as_source(op) and unsigned(id_instr(25 downto 21)) = id_ex.rd then
        load_use <= true;
      end if;
    end if;
    halting <= if_id.valid = '1' and op = OP_HALT;
  end process;

  -- Memory stage: the data bus request and the loaded value.
  mem_port : process (all)
    variable addr : std_logic_vector(31 downto 0);
    variable lane : natural range 0 to 3;
  begin
    addr := ex_mem.result;
    lane := to_integer(unsigned(addr(1 downto 0)));
    dbus_req <= REQ_IDLE;
    if ex_mem.valid = '1' and is_mem(ex_mem.op) and (state = ST_RUN or state = ST_MEM_WAIT) then
      dbus_req.req <= '1';
      dbus_req.addr <= addr(31 downto 2) & "00";
      case ex_mem.op is
        when OP_SW =>
          dbus_req.we <= '1';
          dbus_req.be <= "1111";
          dbus_req.wdata <= ex_mem.store;
        when OP_SB =>
          dbus_req.we <= '1';
          dbus_req.be <= (others => '0');
          dbus_req.be(lane) <= '1';
          dbus_req.wdata <= ex_mem.store(7 downto 0) & ex_mem.store(7 downto 0) & ex_mem.store(7 downto 0) & ex_mem.store(7 downto 0);
        when others =>
          dbus_req.be <= "1111";
      end case;
    end if;
    mem_result <= ex_mem.result;
    if ex_mem.op = OP_LW then
      mem_result <= dbus_rsp.rdata;
    elsif ex_mem.op = OP_LBU then
      mem_result <= x"000000" & dbus_rsp.rdata(lane * 8 + 7 downto lane * 8);
    end if;
    mem_stall <= ex_mem.valid = '1' and is_mem(ex_mem.op) and dbus_rsp.ack = '0';
  end process;

  pipe : process (clk)
    variable op : op_t;
    variable d : id_ex_t;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= ST_RESET;
        pc <= (others => '0');
        if_id <= IF_ID_NOP;
        id_ex <= ID_EX_NOP;
        ex_mem <= EX_MEM_NOP;
        mem_wb <= MEM_WB_NOP;
        n_retired <= 0;
      else
        case state is
          when ST_RESET =>
            state <= ST_RUN;
          when ST_RUN | ST_MEM_WAIT =>
            if mem_stall then
              state <= ST_MEM_WAIT;
            else
              state <= ST_RUN;
              -- write back
              mem_wb <= (valid => ex_mem.valid, rd => ex_mem.rd, result => mem_result, wr_reg => ex_mem.wr_reg);
              if ex_mem.valid = '1' then
                n_retired <= n_retired + 1;
                if ex_mem.op = OP_HALT then
                  state <= ST_HALTED;
                end if;
              end if;
              -- execute
              ex_mem <= (valid => id_ex.valid, op => id_ex.op, rd => id_ex.rd, result => alu_y,
                         store => fwd_b, wr_reg => id_ex.wr_reg);
              -- decode
              if taken or load_use or if_id.valid = '0' then
                id_ex <= ID_EX_NOP;
              else
                op := decode_op(id_opc);
                d := ID_EX_NOP;
                d.valid := '1';
                d.op := op;
                d.pc := if_id.pc;
                d.rd := unsigned(id_instr(25 downto 21));
                d.rs1 := ra1;
                d.rs2 := ra2;
                d.a := rd1;
                d.b := rd2;
                d.imm := sext(id_instr(15 downto 0));
                d.use_imm := op >= OP_ADDI and op <= OP_LBU;
                d.wr_reg := (op >= OP_ADD and op <= OP_ORI) or is_load(op);
                case op is
                  when OP_SUB => d.alu_op := ALU_SUB;
                  when OP_AND => d.alu_op := ALU_AND;
                  when OP_OR | OP_ORI => d.alu_op := ALU_OR;
                  when OP_XOR => d.alu_op := ALU_XOR;
                  when OP_SLT => d.alu_op := ALU_SLT;
                  when OP_SLL => d.alu_op := ALU_SLL;
                  when OP_SRL => d.alu_op := ALU_SRL;
                  when OP_SRA => d.alu_op := ALU_SRA;
                  when OP_LUI => d.alu_op := ALU_PASSB;
                  when others => d.alu_op := ALU_ADD;
                end case;
                if op = OP_ORI then
                  d.imm := x"0000" & id_instr(15 downto 0);
                elsif op = OP_LUI then
                  d.imm := id_instr(15 downto 0) & x"0000";
                end if;
                assert op /= OP_ILLEGAL
                  report "cpu: illegal instruction " & to_hstring(id_instr) & " at " & to_hstring(if_id.pc)
                  severity error;
                id_ex <= d;
              end if;
              -- fetch
              if taken then
                pc <= target;
                if_id <= IF_ID_NOP;
              elsif load_use then
                null;
              elsif halting then
                if_id <= IF_ID_NOP;
              else
                if_id <= (valid => '1', pc => pc, instr => fetched);
                pc <= pc + 4;
              end if;
            end if;
          when ST_HALTED =>
            null;
        end case;
      end if;
    end if;
  end process;

  trace_gen : if TRACE generate
    process (clk)
    begin
      if rising_edge(clk) and wb_we = '1' and state = ST_RUN then
        report "wb r" & to_string(to_integer(mem_wb.rd)) & " = 0x" & hex(mem_wb.result);
      end if;
    end process;
  end generate;

  halted <= '1' when state = ST_HALTED else '0';
  retired <= n_retired;
end architecture;

configuration cpu_cfg of cpu is
  for pipelined
    for u_alu : alu
      use entity work.alu(compact);
    end for;
  end for;
end configuration;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

-- Round-robin arbiter of NM masters onto one bus, decoded onto the slaves of MAP.
entity interconnect is
  generic (NM : positive := 2; MAP_REGIONS : region_array);
  port (
    clk, rst : in std_logic;
    m_req    : in req_array(0 to NM - 1);
    m_rsp    : out rsp_array(0 to NM - 1);
    s_req    : out req_array(MAP_REGIONS'range);
    s_rsp    : in rsp_array(MAP_REGIONS'range);
    decode_error : out std_logic
  );
end entity;

architecture rtl of interconnect is
  type arb_state_t is (IDLE, GRANTED);
  signal arb : arb_state_t := IDLE;
  signal owner : natural range 0 to NM - 1 := 0;
  signal last : natural range 0 to NM - 1 := NM - 1;
  signal bus_req : bus_req32_t;
  signal bus_rsp : bus_rsp32_t;
  signal hit : std_logic_vector(MAP_REGIONS'range);
  signal miss_ack : std_logic := '0';
begin
  arbiter : process (clk)
    variable cand : natural range 0 to NM - 1;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        arb <= IDLE;
        owner <= 0;
        last <= NM - 1;
      else
        case arb is
          when IDLE =>
            for i in 1 to NM loop
              cand := (last + i) mod NM;
              if m_req(cand).req = '1' then
                owner <= cand;
                arb <= GRANTED;
                exit;
              end if;
            end loop;
          when GRANTED =>
            if bus_rsp.ack = '1' then
              arb <= IDLE;
              last <= owner;
            end if;
        end case;
      end if;
    end if;
  end process;

  bus_req <= m_req(owner) when arb = GRANTED else REQ_IDLE;

  responses : for i in 0 to NM - 1 generate
    m_rsp(i) <= bus_rsp when arb = GRANTED and owner = i else RSP_IDLE;
  end generate;

  slaves : for s in MAP_REGIONS'range generate
    hit(s) <= '1' when in_region(bus_req.addr, MAP_REGIONS(s)) else '0';
    s_req(s) <= (req => bus_req.req and hit(s), we => bus_req.we, addr => bus_req.addr,
                 wdata => bus_req.wdata, be => bus_req.be);
  end generate;

  -- An access that no slave decodes completes with all ones.
  process (clk)
  begin
    if rising_edge(clk) then
      miss_ack <= bus_req.req and nor hit and not miss_ack;
    end if;
  end process;
  decode_error <= miss_ack;

  process (all)
    variable r : bus_rsp32_t;
  begin
    r := (ack => miss_ack, rdata => (others => miss_ack));
    for s in MAP_REGIONS'range loop
      if hit(s) = '1' then
        r := s_rsp(s);
      end if;
    end loop;
    bus_rsp <= r;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.soc_util.all;
use work.bus_pkg.all;

entity dmem is
  generic (WORDS : positive := 1024);
  port (clk : in std_logic; req : in bus_req32_t; rsp : out bus_rsp32_t);
end entity;

architecture rtl of dmem is
  constant AW : natural := log2ceil(WORDS);
  signal mem : word_array(0 to WORDS - 1) := (others => (others => '0'));
  signal ack : std_logic := '0';
  signal rdata : word_t := (others => '0');
begin
  process (clk)
    variable idx : natural range 0 to WORDS - 1;
    variable w : word_t;
  begin
    if rising_edge(clk) then
      ack <= '0';
      if req.req = '1' and ack = '0' then
        idx := to_integer(unsigned(req.addr(AW + 1 downto 2)));
        w := mem(idx);
        if req.we = '1' then
          for lane in 0 to 3 loop
            if req.be(lane) = '1' then
              w(lane * 8 + 7 downto lane * 8) := req.wdata(lane * 8 + 7 downto lane * 8);
            end if;
          end loop;
          mem(idx) <= w;
        end if;
        rdata <= w;
        ack <= '1';
      end if;
    end if;
  end process;
  rsp <= (ack => ack, rdata => rdata);
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

-- SPI master, mode 0, most significant bit first.
entity spi_master is
  generic (CLK_DIV : positive := 2; WIDTH : positive := 8);
  port (
    clk, rst : in std_logic;
    req      : in bus_req32_t;
    rsp      : out bus_rsp32_t;
    sclk     : out std_logic;
    mosi     : out std_logic;
    miso     : in std_logic;
    cs_n     : out std_logic
  );
end entity;

architecture rtl of spi_master is
  signal busy : std_logic := '0';
  signal div : natural range 0 to CLK_DIV - 1 := 0;
  signal phase : std_logic := '0';
  signal bits_left : natural range 0 to WIDTH := 0;
  signal shreg, rx_data : std_logic_vector(WIDTH - 1 downto 0) := (others => '0');
  signal ack : std_logic := '0';
  signal rdata : std_logic_vector(31 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      ack <= '0';
      if rst = '1' then
        busy <= '0';
        phase <= '0';
        sclk <= '0';
        cs_n <= '1';
      else
        if req.req = '1' and ack = '0' then
          ack <= '1';
          if req.addr(2) = '0' then
            if req.we = '1' and busy = '0' then
              shreg <= req.wdata(WIDTH - 1 downto 0);
              bits_left <= WIDTH;
              busy <= '1';
              cs_n <= '0';
              div <= 0;
              phase <= '0';
            end if;
            rdata <= std_logic_vector(resize(unsigned(rx_data), 32));
          else
            rdata <= (0 => busy, others => '0');
          end if;
        end if;
        if busy = '1' then
          if div = CLK_DIV - 1 then
            div <= 0;
            if phase = '0' then
              sclk <= '1';
              shreg <= shreg(WIDTH - 2 downto 0) & miso;
              phase <= '1';
            else
              sclk <= '0';
              phase <= '0';
              if bits_left = 1 then
                busy <= '0';
                cs_n <= '1';
                rx_data <= shreg;
              end if;
              bits_left <= bits_left - 1;
            end if;
          else
            div <= div + 1;
          end if;
        end if;
      end if;
    end if;
  end process;
  mosi <= shreg(WIDTH - 1) when busy = '1' else '0';
  rsp <= (ack => ack, rdata => rdata);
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
          case sel is
            when 0 => rdata <= std_logic_vector(count);
            when 1 => rdata <= std_logic_vector(compare);
            when 2 => rdata <= (2 => ctrl.reload, 1 => ctrl.irq_en, 0 => ctrl.enable, others => '0');
            when 3 => rdata <= (0 => pending, others => '0');
          end case;
        end if;
      end if;
    end if;
  end process;
  irq <= pending and ctrl.irq_en;
  rsp <= (ack => ack, rdata => rdata);
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity gpio is
  generic (N : positive := 8);
  port (clk, rst : in std_logic; req : in bus_req32_t; rsp : out bus_rsp32_t; pins : inout std_logic_vector(N - 1 downto 0));
end entity;

architecture rtl of gpio is
  signal dout, dir : std_logic_vector(N - 1 downto 0) := (others => '0');
  signal din : std_logic_vector(N - 1 downto 0);
  signal ack : std_logic := '0';
  signal rdata : std_logic_vector(31 downto 0) := (others => '0');
begin
  drivers : for i in pins'range generate
    pins(i) <= dout(i) when dir(i) = '1' else 'Z';
  end generate;

  u_sync : entity work.sync_bits
    generic map (STAGES => 2)
    port map (clk => clk, rst => rst, d => pins, q => din);

  process (clk)
  begin
    if rising_edge(clk) then
      ack <= '0';
      if rst = '1' then
        dout <= (others => '0');
        dir <= (others => '0');
      elsif req.req = '1' and ack = '0' then
        ack <= '1';
        rdata <= (others => '0');
        case? req.addr(3 downto 2) is
          when "00" =>
            if req.we = '1' then dout <= req.wdata(N - 1 downto 0); end if;
            rdata(N - 1 downto 0) <= dout;
          when "01" =>
            if req.we = '1' then dir <= req.wdata(N - 1 downto 0); end if;
            rdata(N - 1 downto 0) <= dir;
          when "1-" =>
            rdata(N - 1 downto 0) <= din;
          when others =>
            null;
        end case?;
      end if;
    end if;
  end process;
  rsp <= (ack => ack, rdata => rdata);
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;
library legacy;

entity soc is
  generic (
    PROGRAM     : string := "prog.hex";
    CLK_PER_BIT : positive := 8;
    SPI_DIV     : positive := 2;
    MEM_MAP     : region_array := (
      (base => x"00000000", mask => x"FFFFF000"),
      (base => x"10000000", mask => x"FFFFFF00"),
      (base => x"10000100", mask => x"FFFFFF00"),
      (base => x"10000200", mask => x"FFFFFF00"),
      (base => x"10000300", mask => x"FFFFFF00"))
  );
  port (
    clk, rst    : in std_logic;
    cpu_rst     : in std_logic;
    ext_req     : in bus_req32_t;
    ext_rsp     : out bus_rsp32_t;
    uart_tx     : out std_logic;
    uart_rx     : in std_logic;
    rx_byte     : out std_logic_vector(7 downto 0);
    rx_strobe   : out std_logic;
    spi_sclk, spi_mosi, spi_cs_n : out std_logic;
    spi_miso    : in std_logic;
    gpio_pins   : inout std_logic_vector(7 downto 0);
    irq         : out std_logic;
    halted      : out std_logic;
    retired     : out natural;
    led         : out std_logic;
    beats       : out std_logic_vector(15 downto 0)
  );
end entity;

architecture rtl of soc is
  constant DMEM_S  : natural := 0;
  constant UART_S  : natural := 1;
  constant SPI_S   : natural := 2;
  constant TIMER_S : natural := 3;
  constant GPIO_S  : natural := 4;
  signal m_req : req_array(0 to 1);
  signal m_rsp : rsp_array(0 to 1);
  signal s_req : req_array(MEM_MAP'range);
  signal s_rsp : rsp_array(MEM_MAP'range);
  signal decode_error : std_logic;
begin
  u_cpu : configuration work.cpu_cfg
    generic map (IMEM_WORDS => 128, PROGRAM => PROGRAM)
    port map (clk => clk, rst => cpu_rst, dbus_req => m_req(0), dbus_rsp => m_rsp(0),
              halted => halted, retired => retired);

  m_req(1) <= ext_req;
  ext_rsp <= m_rsp(1);

  u_bus : entity work.interconnect
    generic map (NM => 2, MAP_REGIONS => MEM_MAP)
    port map (clk => clk, rst => rst, m_req => m_req, m_rsp => m_rsp, s_req => s_req, s_rsp => s_rsp,
              decode_error => decode_error);

  assert not (rising_edge(clk) and decode_error = '1')
    report "bus: access to an unmapped address" severity warning;

  slaves : for s in MEM_MAP'range generate
    g_mem : if s = DMEM_S generate
      u : entity work.dmem generic map (WORDS => 1024) port map (clk => clk, req => s_req(s), rsp => s_rsp(s));
    elsif s = UART_S generate
      u : entity work.uart generic map (CLK_PER_BIT => CLK_PER_BIT)
        port map (clk => clk, rst => rst, req => s_req(s), rsp => s_rsp(s), tx => uart_tx, rx => uart_rx,
                  rx_byte => rx_byte, rx_strobe => rx_strobe);
    elsif s = SPI_S generate
      u : entity work.spi_master generic map (CLK_DIV => SPI_DIV)
        port map (clk => clk, rst => rst, req => s_req(s), rsp => s_rsp(s), sclk => spi_sclk, mosi => spi_mosi,
                  miso => spi_miso, cs_n => spi_cs_n);
    elsif s = TIMER_S generate
      u : entity work.timer port map (clk => clk, rst => rst, req => s_req(s), rsp => s_rsp(s), irq => irq);
    elsif s = GPIO_S generate
      u : entity work.gpio generic map (N => 8)
        port map (clk => clk, rst => rst, req => s_req(s), rsp => s_rsp(s), pins => gpio_pins);
    else generate
      s_rsp(s) <= RSP_IDLE;
    end generate;
  end generate;

  u_hb : configuration legacy.heartbeat_cfg
    generic map (DIV => 4, HALF => 3)
    port map (clk => clk, rst => rst, led => led, beats => beats);
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;
use work.soc_util.all;
use work.bus_pkg.all;
use work.program_image.all;

entity tb is
  generic (CLK_PER_BIT : positive := 8);
end entity;

architecture bench of tb is
  constant PERIOD : time := 10 ns;
  signal clk : std_logic := '0';
  signal rst, cpu_rst : std_logic := '1';
  signal ext_req : bus_req32_t := REQ_IDLE;
  signal ext_rsp : bus_rsp32_t;
  signal uart_line, rx_strobe : std_logic;
  signal rx_byte : std_logic_vector(7 downto 0);
  signal sclk, mosi, miso, cs_n : std_logic;
  signal pins : std_logic_vector(7 downto 0);
  signal irq, halted, led : std_logic;
  signal retired : natural;
  signal beats : std_logic_vector(15 downto 0);
  signal irq_count : natural := 0;
  signal spi_seen : std_logic_vector(7 downto 0) := (others => '0');
  signal received : string(1 to 32) := (others => ' ');
  signal nreceived : natural := 0;
  signal done : boolean := false;

  constant ARRAY_DATA : integer_vector := (3, -7, 100, 25, 4096, 42, -1, 9);
  constant SPI_REPLY : std_logic_vector(7 downto 0) := x"3C";
begin
  clk <= not clk after PERIOD / 2 when not done;

  dut : entity work.soc
    generic map (PROGRAM => PROGRAM_FILE, CLK_PER_BIT => CLK_PER_BIT)
    port map (clk => clk, rst => rst, cpu_rst => cpu_rst, ext_req => ext_req, ext_rsp => ext_rsp,
              uart_tx => uart_line, uart_rx => uart_line, rx_byte => rx_byte, rx_strobe => rx_strobe,
              spi_sclk => sclk, spi_mosi => mosi, spi_cs_n => cs_n, spi_miso => miso,
              gpio_pins => pins, irq => irq, halted => halted, retired => retired, led => led, beats => beats);

  -- Pull-ups on the pins, one pin held low by the board.
  pins <= (others => 'H');
  pins(7) <= '0';

  -- SPI slave: shifts out its reply while it records the master's bits.
  spi_slave : process
    variable got : std_logic_vector(7 downto 0);
  begin
    miso <= 'Z';
    wait until cs_n = '0';
    for i in 7 downto 0 loop
      miso <= SPI_REPLY(i);
      wait until rising_edge(sclk);
      got(i) := mosi;
      wait until falling_edge(sclk) or cs_n = '1';
    end loop;
    spi_seen <= got;
    wait until cs_n = '1';
  end process;

  -- UART decoder at the line's baud rate.
  uart_mon : process
    variable b : std_logic_vector(7 downto 0);
  begin
    wait until falling_edge(uart_line);
    wait for PERIOD * CLK_PER_BIT / 2;
    assert uart_line = '0' report "uart: false start bit" severity error;
    for i in 0 to 7 loop
      wait for PERIOD * CLK_PER_BIT;
      b(i) := uart_line;
    end loop;
    wait for PERIOD * CLK_PER_BIT;
    assert uart_line = '1' report "uart: framing error" severity error;
    if b = x"0A" then
      report "uart says: " & received(1 to nreceived);
    else
      received(nreceived + 1) <= character'val(to_integer(unsigned(b)));
      nreceived <= nreceived + 1;
    end if;
  end process;

  irq_counter : process (irq)
  begin
    if rising_edge(irq) then
      irq_count <= irq_count + 1;
    end if;
  end process;

  loopback_check : process (clk)
    variable n : natural := 0;
  begin
    if rising_edge(clk) and rx_strobe = '1' then
      n := n + 1;
      assert rx_byte = std_logic_vector(to_unsigned(character'pos(received(n)), 8)) or rx_byte = x"0A"
        report "uart loopback byte " & to_string(n) & " is 0x" & to_hstring(rx_byte) severity error;
    end if;
  end process;

  stim : process
    procedure bus_access(addr : natural; wdata : word_t := (others => '0'); we : std_logic := '1';
                         rdata : out word_t) is
    begin
      ext_req <= (req => '1', we => we, addr => std_logic_vector(to_unsigned(addr, 32)), wdata => wdata, be => "1111");
      wait until rising_edge(clk) and ext_rsp.ack = '1';
      rdata := ext_rsp.rdata;
      ext_req <= REQ_IDLE;
      wait until rising_edge(clk);
    end procedure;

    procedure write_word(addr : natural; value : integer) is
      variable dummy : word_t;
    begin
      bus_access(addr, to_slv(value), '1', dummy);
    end procedure;

    variable w : word_t;
    variable errors : natural := 0;
    variable expected_sum : integer := 0;

    procedure check(what : string; got : word_t; want : word_t) is
    begin
      if got /= want then
        report what & ": got 0x" & hex(got) & ", expected 0x" & hex(want) severity error;
        errors := errors + 1;
      else
        report what & " = 0x" & hex(got);
      end if;
    end procedure;
  begin
    wait for 3 * PERIOD;
    rst <= '0';
    wait until rising_edge(clk);
    for i in ARRAY_DATA'range loop
      write_word(16#100# + 4 * i, ARRAY_DATA(i));
      expected_sum := expected_sum + ARRAY_DATA(i);
    end loop;
    cpu_rst <= '0';
    wait until halted = '1' for 100 ms;
    assert halted = '1' report "cpu did not halt" severity failure;
    report "cpu halted after " & integer'image(retired) & " instructions at " & time'image(now);

    bus_access(16#200#, rdata => w, we => '0');
    check("sum", w, to_slv(expected_sum));
    bus_access(16#204#, rdata => w, we => '0');
    check("byte lane", w, x"FFFF5AFF");
    bus_access(16#208#, rdata => w, we => '0');
    check("lbu", w, x"0000005A");
    bus_access(16#20C#, rdata => w, we => '0');
    check("gpio in", w, x"0000007" & "0101");
    bus_access(16#210#, rdata => w, we => '0');
    check("spi rx", w, x"000000" & SPI_REPLY);
    check("spi seen", x"000000" & spi_seen, x"000000A5");
    bus_access(16#10000400#, rdata => w, we => '0');
    check("unmapped", w, x"FFFFFFFF");
    if irq_count /= 3 then
      report "irq count " & integer'image(irq_count) & ", expected 3" severity error;
      errors := errors + 1;
    end if;
    if received(1 to nreceived) /= "SUM=" & to_hstring(to_slv(expected_sum)) then
      report "uart text '" & received(1 to nreceived) & "'" severity error;
      errors := errors + 1;
    end if;
    report "heartbeat: " & to_string(to_integer(unsigned(beats))) & " beats, led " & std_logic'image(led);
    if errors = 0 then
      report "PASS";
    else
      report "FAIL: " & integer'image(errors) & " errors" severity error;
    end if;
    done <= true;
    finish;
  end process;
end architecture;
