-- library work
-- a core and its test bench over the string, logging and bus libraries and generic queues
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package word_queue_generic_pkg is
  generic (
    type element_t;
    constant DEPTH : positive := 16;
    function to_string(x : element_t) return string;
    function is_equal(l, r : element_t) return boolean
  );
  type store_t is array (0 to DEPTH - 1) of element_t;

  type queue_t is protected
    procedure push(x : element_t);
    impure function pop return element_t;
    impure function peek return element_t;
    impure function is_empty return boolean;
    impure function is_full return boolean;
    impure function length return natural;
    impure function contains(x : element_t) return boolean;
    impure function image return string;
  end protected;
end package;

package body word_queue_generic_pkg is
  type queue_t is protected body
    variable store : store_t;
    variable head, tail : natural range 0 to DEPTH - 1 := 0;
    variable fill : natural range 0 to DEPTH := 0;

    procedure push(x : element_t) is
    begin
      assert fill < DEPTH report "queue full" severity failure;
      store(tail) := x;
      tail := (tail + 1) mod DEPTH;
      fill := fill + 1;
    end procedure;

    impure function pop return element_t is
      variable r : element_t;
    begin
      assert fill > 0 report "queue empty" severity failure;
      r := store(head);
      head := (head + 1) mod DEPTH;
      fill := fill - 1;
      return r;
    end function;

    impure function peek return element_t is
    begin
      return store(head);
    end function;

    impure function is_empty return boolean is
    begin
      return fill = 0;
    end function;

    impure function is_full return boolean is
    begin
      return fill = DEPTH;
    end function;

    impure function length return natural is
    begin
      return fill;
    end function;

    impure function contains(x : element_t) return boolean is
    begin
      for i in 0 to fill - 1 loop
        if is_equal(store((head + i) mod DEPTH), x) then
          return true;
        end if;
      end loop;
      return false;
    end function;

    impure function image return string is
      variable l : line;
    begin
      write(l, string'("["));
      for i in 0 to fill - 1 loop
        if i > 0 then
          write(l, string'(", "));
        end if;
        write(l, to_string(store((head + i) mod DEPTH)));
      end loop;
      write(l, string'("]"));
      return l.all;
    end function;
  end protected body;
end package body;

package pair_generic_pkg is
  generic (type first_t; type second_t;
           function image_first(x : first_t) return string;
           function image_second(x : second_t) return string);
  type pair_t is record
    first : first_t;
    second : second_t;
  end record;
  function make(a : first_t; b : second_t) return pair_t;
  function image(p : pair_t) return string;
end package;

package body pair_generic_pkg is
  function make(a : first_t; b : second_t) return pair_t is
  begin
    return (first => a, second => b);
  end function;

  function image(p : pair_t) return string is
  begin
    return "(" & image_first(p.first) & ", " & image_second(p.second) & ")";
  end function;
end package body;

package img_pkg is
  function img(x : integer) return string;
  function img(x : string) return string;
end package;

package body img_pkg is
  function img(x : integer) return string is
  begin
    return integer'image(x);
  end function;

  function img(x : string) return string is
  begin
    return x;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.img_pkg.all;
package int_queue_pkg is new work.word_queue_generic_pkg
  generic map (element_t => integer, DEPTH => 8, to_string => img, is_equal => "=");

library ieee;
use ieee.std_logic_1164.all;
package slv_queue_pkg is new work.word_queue_generic_pkg
  generic map (element_t => std_ulogic_vector(7 downto 0), to_string => to_hstring, is_equal => "=");

use work.img_pkg.all;
package int_str_pair_pkg is new work.pair_generic_pkg
  generic map (first_t => integer, second_t => string(1 to 4),
               image_first => img, image_second => img);


-- components declared in a package, used by configurations
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package comp_pkg is
  component reg_n is
    generic (WIDTH : positive := 8; RESET_VAL : std_logic_vector := "0");
    port (clk, rst : in std_logic; en : in std_logic := '1';
          d : in std_logic_vector(WIDTH - 1 downto 0);
          q : out std_logic_vector(WIDTH - 1 downto 0));
  end component;

  component adder is
    generic (N : natural);
    port (a, b : in unsigned(N - 1 downto 0); cin : in std_ulogic; s : out unsigned(N downto 0));
  end component adder;
end package;

library ieee;
use ieee.std_logic_1164.all;

entity reg_n is
  generic (WIDTH : positive := 8; RESET_VAL : std_logic_vector := "0");
  port (clk, rst : in std_logic; en : in std_logic := '1';
        d : in std_logic_vector(WIDTH - 1 downto 0);
        q : out std_logic_vector(WIDTH - 1 downto 0));
end entity;

architecture rtl of reg_n is
  function expand(v : std_logic_vector; n : positive) return std_logic_vector is
    variable r : std_logic_vector(n - 1 downto 0) := (others => v(v'right));
  begin
    if v'length >= n then
      r := v(v'right + n - 1 downto v'right) when v'ascending = false else v(v'left to v'left + n - 1);
    end if;
    return r;
  end function;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst then
        q <= expand(RESET_VAL, WIDTH);
      elsif en = '1' then
        q <= d;
      end if;
    end if;
  end process;
end architecture;

architecture behav of reg_n is
begin
  q <= (others => '0') when rst = '1' else d when rising_edge(clk) and en = '1';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity adder is
  generic (N : natural);
  port (a, b : in unsigned(N - 1 downto 0); cin : in std_ulogic; s : out unsigned(N downto 0));
end entity;

architecture rtl of adder is
begin
  s <= ('0' & a) + ('0' & b) + cin;
end architecture;

-- a small core: matching operators, ??, conditional and selected assignments in processes
library bus_lib;
context bus_lib.bus_ctx;
use std.textio.all;
library ut;
use ut.str_util_pkg.hex_image;
use ut.str_util_pkg.pad_left;
use ut.log_pkg.all;
use work.comp_pkg.all;

entity core is
  generic (DATA_W : positive := 32; N_REGS : positive := 3; G_NAME : string := "core0");
  port (
    clk : in std_logic;
    rst_n : in std_logic;
    req : in axi32_req_t;
    rsp_data : out std_logic_vector(DATA_W - 1 downto 0);
    rsp_valid : out std_logic;
    irq : out std_ulogic;
    lanes : out slv_array_t(0 to 3)(7 downto 0);
    sum : out unsigned(8 downto 0)
  );
end entity;

architecture rtl of core is
  type state_t is (idle, decode, exec, respond);
  signal state, next_state : state_t;
  signal regs : slv_array_t(0 to N_REGS - 1)(DATA_W - 1 downto 0);
  signal rst : std_logic;
  signal sel : std_logic_vector(1 downto 0);
  signal cnt : unsigned(7 downto 0) := (others => '0');
  signal cnt_q : std_logic_vector(7 downto 0);
  alias addr_lo : unsigned(3 downto 0) is req.addr(3 downto 0);
  alias req_valid is req.valid;
  alias state_s is state_t;
  constant IDLE_STATE : state_s := idle;
  attribute fsm_encoding : string;
  attribute fsm_encoding of state : signal is "one_hot";
  attribute keep : boolean;
  attribute keep of cnt_q : signal is true;
  signal matched : std_ulogic;
begin
  rst <= not rst_n;

  fsm : process (all)
  begin
    next_state <= state;
    case state is
      when idle => if ?? req_valid then next_state <= decode; end if;
      when decode => next_state <= exec;
      when exec => next_state <= respond;
      when respond => next_state <= IDLE_STATE;
    end case;
  end process;

  regs_p : process (clk)
    variable idx : integer;
    variable l : line;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= idle;
        for i in regs'range loop
          regs(i) <= REG_MAP(i).reset when i <= REG_MAP'high else (others => '0');
        end loop;
        rsp_valid <= '0';
      else
        state <= next_state;
        rsp_valid <= '1' when state = respond else '0';
        idx := to_integer(req.addr(7 downto 2));
        if state = exec and idx < N_REGS then
          if req.strb ?= "1111" then
            regs(idx) <= req.data;
          end if;
          case sel is
            when "00" => rsp_data <= regs(idx);
            when "01" => rsp_data <= not regs(idx);
            when others => rsp_data <= (others => '0');
          end case;
          write(l, G_NAME & ": reg " & pad_left(integer'image(idx), 3) & " = " & hex_image(std_ulogic_vector(regs(idx))));
          writeline(output, l);
        end if;
        case? req.addr(1 downto 0) is
          when "0-" => sel <= "00";
          when "1-" => sel <= "01";
          when others => sel <= "11";
        end case?;
      end if;
    end if;
  end process;

  matched <= req.strb(0) ?= '1' and (req.data(3 downto 0) ?/= "0000");
  irq <= '1' when (cnt ?> x"80") = '1' or (?? matched) else '0';

  counter : process (clk, rst)
  begin
    if rst then
      cnt <= (others => '0');
    elsif rising_edge(clk) then
      cnt <= cnt + 1 when req_valid = '1' else cnt;
    end if;
  end process;

  gen_lanes : for i in lanes'range generate
    lanes(i) <= regs(0)(8 * i + 7 downto 8 * i);
  end generate;

  u_reg : reg_n
    generic map (WIDTH => 8, RESET_VAL => x"A5")
    port map (clk => clk, rst => rst, d => std_logic_vector(cnt), q => cnt_q);

  u_add : adder
    generic map (N => 8)
    port map (a => cnt, b => unsigned(cnt_q), cin => '0', s => sum);

  assert not (state = exec and req.len > 16) report "long burst" severity warning;
end architecture;

configuration core_cfg of core is
  for rtl
    for u_reg : reg_n
      use entity work.reg_n(behav);
    end for;
    for all : adder
      use entity work.adder(rtl) generic map (N => N) port map (a, b, cin, s);
    end for;
    for gen_lanes
    end for;
  end for;
end configuration;

-- test bench using the logging framework and the generic queue
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use std.textio.all;
use std.env.all;
library ut;
use ut.log_pkg.all;
use ut.str_util_pkg.all;
library bus_lib;
use bus_lib.bus_types_pkg.all;
use work.int_queue_pkg.all;
use work.int_str_pair_pkg.all;

entity tb_core is
  generic (runner_cfg : string := "none"; SEED : positive := 7);
end entity;

architecture tb of tb_core is
  signal clk : std_logic := '0';
  signal rst_n : std_logic := '0';
  signal req : axi32_req_t := NULL_REQ;
  signal rsp_data : std_logic_vector(31 downto 0);
  signal rsp_valid : std_logic;
  signal irq : std_ulogic;
  signal lanes : slv_array_t(0 to 3)(7 downto 0);
  signal sum : unsigned(8 downto 0);
  signal done : boolean := false;
  shared variable q : work.int_queue_pkg.queue_t;
  constant PERIOD : time := CLK_PERIOD;

  procedure wait_cycles(signal c : in std_logic; n : natural) is
  begin
    for i in 1 to n loop
      wait until rising_edge(c);
    end loop;
  end procedure;

  procedure rand_slv(variable s1, s2 : inout positive; variable v : out std_logic_vector) is
    variable r : real;
  begin
    for i in v'range loop
      uniform(s1, s2, r);
      v(i) := '1' when r > 0.5 else '0';
    end loop;
  end procedure;
begin
  clk <= not clk after PERIOD / 2 when not done;

  dut : entity work.core
    generic map (DATA_W => 32, N_REGS => 3)
    port map (clk => clk, rst_n => rst_n, req => req, rsp_data => rsp_data, rsp_valid => rsp_valid,
              irq => irq, lanes => lanes, sum => sum);

  main : process
    variable s1 : positive := SEED;
    variable s2 : positive := 3;
    variable a, b : integer;
    variable l : line;
    variable p : pair_t;
    variable word : std_logic_vector(31 downto 0);
  begin
    default_logger.set_name("tb");
    default_logger.set_level(debug);
    log_info("starting " & runner_cfg);
    wait_cycles(clk, 3);
    rst_n <= '1';
    for i in 1 to 5 loop
      q.push(i * 10);
    end loop;
    check_equal(q.length, 5, "queue length");
    check_true(q.contains(30), "contains 30");
    check_equal(q.image, "[10, 20, 30, 40, 50]", "queue image");
    check_equal(q.pop, 10);
    p := make(42, "abcd");
    check_equal(image(p), "(42, abcd)");
    rand_slv(s1, s2, word);
    req <= (addr => x"0000_0004", data => word, strb => "1111", burst => incr, len => 0, valid => '1');
    wait_cycles(clk, 1);
    req.valid <= '0';
    wait until rsp_valid = '1' for 20 * PERIOD;
    check(rsp_valid = '1', "response seen");
    write(l, string'("lanes: "));
    for i in lanes'range loop
      write(l, to_hstring(lanes(i)) & " ");
    end loop;
    writeline(output, l);
    check_equal(upper("abc"), "ABC");
    check_equal(strip("  x y  "), "x y");
    check_equal(find("hello", 'l'), 3);
    check_equal(count("banana", 'a'), 3);
    check_equal(to_lower("MiXeD"), "mixed");
    check_false(starts_with("abc", "abcd"));
    check_true(ends_with("file.vhd", ".vhd"));
    log_info("errors: " & integer'image(error_count));
    done <= true;
    if error_count = 0 then
      report "PASS";
    else
      report "FAIL" severity error;
    end if;
    finish;
  end process;
end architecture;
