-- library work
-- a register file test bench that uses the three libraries through their contexts
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sbi_regs is
  generic (ADDR_W : natural := 4; DATA_W : natural := 16);
  port (
    clk : in std_logic;
    cs : in std_logic;
    addr : in unsigned(ADDR_W - 1 downto 0);
    rena : in std_logic;
    wena : in std_logic;
    wdata : in std_logic_vector(DATA_W - 1 downto 0);
    ready : out std_logic;
    rdata : out std_logic_vector(DATA_W - 1 downto 0)
  );
end entity;

architecture rtl of sbi_regs is
  type t_regs is array (0 to 2 ** ADDR_W - 1) of std_logic_vector(DATA_W - 1 downto 0);
  signal regs : t_regs := (others => (others => '0'));
begin
  ready <= '1';
  process (clk)
  begin
    if rising_edge(clk) then
      if cs = '1' and wena = '1' then
        regs(to_integer(addr)) <= wdata;
      end if;
    end if;
  end process;
  rdata <= regs(to_integer(addr)) when cs = '1' and rena = '1' else (others => 'Z');
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library osv;
context osv.OsvvmContext;
library vu;
context vu.vunit_lite_context;
library uv;
context uv.uvvm_lite_context;

entity tb is
end entity;

architecture sim of tb is
  constant C_ADDR_W : natural := 4;
  constant C_DATA_W : natural := 16;
  signal clk : std_logic := '0';
  signal clk_ena : boolean := true;
  signal sbi_if : t_sbi_if(addr(C_ADDR_W - 1 downto 0), wdata(C_DATA_W - 1 downto 0), rdata(C_DATA_W - 1 downto 0)) :=
    init_sbi_if_signals(C_ADDR_W, C_DATA_W);
  shared variable sb : osv.ScoreboardPkg_slv.ScoreboardPType;
  shared variable sb_int : osv.ScoreboardPkg_int.ScoreboardPType;
  shared variable mem : MemoryPType;
  shared variable rnd : RandomPType;
  shared variable dict : dict_t;
  alias report_uv is report_alert_counters [t_order];
  alias vu_info is vu.logger_pkg.info [logger_t, string, natural, string];
begin
  clock_generator(clk, clk_ena, 10 ns, "tb clock");

  dut : entity work.sbi_regs
    generic map (ADDR_W => C_ADDR_W, DATA_W => C_DATA_W)
    port map (clk => clk, cs => sbi_if.cs, addr => sbi_if.addr, rena => sbi_if.rena, wena => sbi_if.wena,
              wdata => sbi_if.wdata, ready => sbi_if.ready, rdata => sbi_if.rdata);

  main : process
    variable sb_id : osv.ScoreboardPkg_slv.ScoreboardIdType;
    variable sb_ids : osv.ScoreboardPkg_int.ScoreboardIdArrayType(1 to 2);
    variable mem_id : MemoryIdType;
    variable tb_id : AlertLogIDType;
    variable data : std_logic_vector(C_DATA_W - 1 downto 0);
    variable addr_v : natural;
    variable words : lines_t;
    variable ptr : integer_vector_ptr_t;
    variable lg : logger_t;
    variable chk : checker_t;
    variable key_list : lines_t;
    variable ok : boolean;
    variable ints : integer_vector(0 to 3);
  begin
    SetAlertLogName("tb_lib");
    tb_id := GetAlertLogID("TB");
    sb_id := sb.NewID("SB_SBI", tb_id);
    sb_ids := sb_int.NewID("SB_INT", (1, 2), tb_id);
    mem_id := mem.NewID("MEM", C_ADDR_W, C_DATA_W, tb_id);
    rnd.InitSeed("tb_lib");
    SetLogEnable(tb_id, PASSED, false);
    lg := get_logger("tb");
    chk := new_checker("chk");

    -- string_ops
    vu_info(lg, "strip: [" & strip("  hello world  ") & "]", 0, "");
    info(lg, "upper: " & upper("abc") & ", title: " & title("hELLO") & ", repeat: " & repeat("ab", 3) & ('-' * 4));
    words := split("a,bb,ccc", ",");
    for i in words'range loop
      info(lg, "word " & image(i) & " = " & image(words(i).all));
    end loop;
    check_equal(chk, count("banana", "an"), 2, "count");
    check_equal(chk, find("banana", 'n'), 3, "find");
    check_equal(chk, replace("a.b.c", '.', '/'), "a/b/c", "replace");
    check_true(chk, starts_with("prefix_rest", "prefix") and ends_with("prefix_rest", "rest"));

    -- integer_vector_ptr
    ptr := new_integer_vector_ptr(integer_vector'(5, 6, 7));
    resize(ptr, 5, value => 9);
    ints := to_integer_vector(ptr)(0 to 3);
    check_equal(chk, length(ptr), 5, "ptr length");
    check_equal(chk, ints(3), 9, "ptr resized");
    deallocate(ptr);

    -- dictionary
    dict.set("mode", "fast");
    dict.set("width", to_string(C_DATA_W));
    dict.set("mode", "slow");
    check_equal(chk, dict.get("mode"), "slow", "dict overwrite");
    check_equal(chk, dict.get("depth", "none"), "none", "dict default");
    key_list := split(dict.keys, ",");
    check_equal(chk, key_list'length, 2, "dict keys");
    dict.remove("mode");
    check_false(chk, dict.has_key("mode"), "dict remove");

    -- register writes through the UVVM BFM, expectations in the OSVVM scoreboard and memory
    wait_num_rising_edge(clk, 2);
    for i in 0 to 5 loop
      addr_v := rnd.RandInt(0, 2 ** C_ADDR_W - 1, (0, 15));
      data := rnd.RandSlv(0, 2 ** 12, C_DATA_W);
      sbi_write(to_unsigned(addr_v, C_ADDR_W), data, "reg " & to_string(addr_v), clk, sbi_if);
      mem.MemWrite(mem_id, std_logic_vector(to_unsigned(addr_v, C_ADDR_W)), data);
    end loop;
    for a in 1 to 14 loop
      data := mem.MemRead(mem_id, std_logic_vector(to_unsigned(a, C_ADDR_W)));
      if not is_x(data) then
        sb.Push(sb_id, data);
        sbi_read(to_unsigned(a, C_ADDR_W), data, "rd", clk, sbi_if, msg_id_panel => C_MSG_ID_PANEL_DEFAULT);
        sb.Check(sb_id, data);
        sbi_check(to_unsigned(a, C_ADDR_W), mem.MemRead(mem_id, std_logic_vector(to_unsigned(a, C_ADDR_W))), "chk", clk, sbi_if);
      end if;
    end loop;
    sb_int.Push(sb_ids(1), "t1", 11);
    sb_int.Push(sb_ids(1), "t2", 22);
    sb_int.Check(sb_ids(1), "t2", 22);
    ok := sb_int.Check(sb_ids(1), 11);
    sb_int.Push(sb_ids(2), 3);
    sb_int.Check(sb_ids(2), 4);
    AffirmIfEqual(tb_id, sb.GetCheckCount(sb_id), sb.GetFifoCount(sb_id) + sb.GetCheckCount(sb_id), "sb checks");
    AlertIfNotDiff(tb_id, sb_int.GetErrorCount(sb_ids(2)), 1, "sb_int errors", WARNING);
    Log(tb_id, "int errors: " & to_string(sb_int.GetErrorCount(sb_ids(2))) & " checks: " &
        to_string(sb_int.GetCheckCount(sb_ids(1))) & " ok: " & to_string(ok));
    check_value(sb.GetErrorCount(sb_id), 0, "scoreboard has no errors");
    check_value_in_range(mem.GetDataWidth(mem_id), 8, 32, msg => "data width");
    await_value(clk, '1', 0 ns, 20 ns, ERROR, "clock high");
    tb_warning("expected warning");
    error("expected tb_error");
    info(lg, "alert sum " & image(get_alert_counter(TB_WARNING) + get_alert_counter(TB_ERROR)) &
         ", failures " & image(failures(chk)) & ", osvvm alerts " & to_string(integer'(GetAlertCount(tb_id))));
    report_uv(FINAL);
    ReportAlerts;
    mem.Deallocate(mem_id);
    clk_ena <= false;
    std.env.finish;
  end process;
end architecture;
