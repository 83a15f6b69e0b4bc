library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity fifo is
  generic (type elem_t; DEPTH : positive := 4; RESET_VALUE : elem_t);
  port (clk, rst : in std_logic; push, pop : in std_logic; din : in elem_t; dout : out elem_t;
        full, empty : out std_logic; count : out natural range 0 to DEPTH);
end;
architecture rtl of fifo is
  type store_t is array (0 to DEPTH - 1) of elem_t;
  signal store : store_t := (others => RESET_VALUE);
  signal rd, wr : natural range 0 to DEPTH - 1 := 0;
  signal n : natural range 0 to DEPTH := 0;
begin
  dout <= store(rd);
  full <= '1' when n = DEPTH else '0';
  empty <= '1' when n = 0 else '0';
  count <= n;
  process (clk) is
    variable nn : integer;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        rd <= 0; wr <= 0; n <= 0;
      else
        nn := n;
        if push = '1' and n < DEPTH then
          store(wr) <= din;
          wr <= (wr + 1) mod DEPTH;
          nn := nn + 1;
        end if;
        if pop = '1' and n > 0 then
          rd <= (rd + 1) mod DEPTH;
          nn := nn - 1;
        end if;
        n <= nn;
      end if;
    end if;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  type op_t is (OP_NOP, OP_ADD, OP_SUB, OP_MUL, OP_OUT);
  type instr_t is record
    op : op_t;
    ir : std_logic_vector(15 downto 0);
  end record;
  constant NOP_I : instr_t := (OP_NOP, x"0000");
  signal clk, rst : std_logic := '1';
  signal push, pop : std_logic := '0';
  signal din, dout : instr_t;
  signal full, empty : std_logic;
  signal count : natural;
  signal head_kind : string(1 to 3);
  signal acc : signed(15 downto 0) := (others => '0');
  signal done : boolean := false;
  type prog_t is array (natural range <>) of instr_t;
  constant PROG : prog_t := ((OP_ADD, x"0005"), (OP_MUL, x"0003"), (OP_SUB, x"0001"), (OP_OUT, x"0000"),
                             (OP_ADD, x"FFF0"), (OP_MUL, x"FFFE"), (OP_OUT, x"0000"), (OP_NOP, x"0000"));
begin
  clk <= not clk after 5 ns when not done;
  rst <= '0' after 12 ns;
  q : entity work.fifo generic map (elem_t => instr_t, DEPTH => 3, RESET_VALUE => NOP_I)
    port map (clk, rst, push, pop, din, dout, full, empty, count);
  with dout.ir(15 downto 14) select head_kind <=
    "neg" when "11",
    "pos" when "00",
    "big" when others;
  producer : process
  begin
    wait until rst = '0';
    for i in PROG'range loop
      wait until falling_edge(clk);
      while full = '1' loop
        wait until falling_edge(clk);
      end loop;
      push <= '1'; din <= PROG(i);
      wait until falling_edge(clk);
      push <= '0';
    end loop;
    wait;
  end process;
  consumer : process (clk)
    variable served : natural := 0;
  begin
    if rising_edge(clk) then
      pop <= '0';
      if empty = '0' and pop = '0' then
        pop <= '1';
        served := served + 1;
        case dout.op is
          when OP_NOP => done <= true;
          when OP_ADD => acc <= acc + signed(dout.ir);
          when OP_SUB => acc <= acc - signed(dout.ir);
          when OP_MUL => acc <= resize(acc * signed(dout.ir), 16);
          when OP_OUT => report "out " & integer'image(to_integer(acc)) & " head " & head_kind & " count " & integer'image(count);
        end case;
      end if;
    end if;
  end process;
  process begin
    wait until done;
    report "final acc " & integer'image(to_integer(acc)) & " at " & time'image(now);
    assert acc = 4 report "acc wrong" severity failure;
    wait;
  end process;
end;
