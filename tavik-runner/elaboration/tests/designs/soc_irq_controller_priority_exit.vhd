-- A vectored interrupt controller in the style of a microcontroller's: edge
-- and level sources selected per line by a generic mask, pending/enable
-- registers written over a small register bus, a priority encoder written
-- as a for loop with exit, nesting with an in-service register, and an
-- end-of-interrupt write. The bench acts as the CPU's interrupt handler.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity irq_ctrl is
  generic (N : positive := 8; EDGE_MASK : std_logic_vector);
  port (clk, rst : in std_logic;
        src : in std_logic_vector(N - 1 downto 0);
        wr : in std_logic;
        reg : in std_logic_vector(1 downto 0);       -- 0 enable, 1 eoi, 2 soft set
        wdata : in std_logic_vector(N - 1 downto 0);
        irq : out std_logic;
        vector : out natural range 0 to N - 1;
        pending_q : out std_logic_vector(N - 1 downto 0));
begin
  assert EDGE_MASK'length = N report "edge mask width" severity failure;
end entity;

architecture rtl of irq_ctrl is
  signal pend, en, isr, src_d : std_logic_vector(N - 1 downto 0) := (others => '0');
  alias edge : std_logic_vector(N - 1 downto 0) is EDGE_MASK;

  -- lowest index wins; returns N when nothing is requested. The logical
  -- operators return ascending vectors, so the argument is renumbered first.
  function first_set(v : std_logic_vector) return natural is
    alias nv : std_logic_vector(v'length - 1 downto 0) is v;
    variable r : natural := v'length;
  begin
    for i in nv'reverse_range loop
      if nv(i) = '1' then
        r := i;
        exit;
      end if;
    end loop;
    return r;
  end function;
begin
  pending_q <= pend;

  process (clk)
    variable req : std_logic_vector(N - 1 downto 0);
    variable p, a : natural;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        pend <= (others => '0'); en <= (others => '0'); isr <= (others => '0');
        irq <= '0';
      else
        src_d <= src;
        req := pend;
        for i in 0 to N - 1 loop
          if edge(i) = '1' then
            if src(i) = '1' and src_d(i) = '0' then req(i) := '1'; end if;
          else
            req(i) := src(i);
          end if;
        end loop;
        if wr = '1' then
          case reg is
            when "00" => en <= wdata;
            when "01" =>
              isr <= isr and not wdata;
              req := req and not (wdata and edge);
            when "10" => req := req or wdata;
            when others => null;
          end case;
        end if;
        pend <= req;
        p := first_set(req and en);
        a := first_set(isr);
        -- a request preempts only a lower-priority (higher index) service
        if p < a and p < N then
          irq <= '1'; vector <= p;
          isr(p) <= '1';
        else
          irq <= '0';
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal src : std_logic_vector(7 downto 0) := (others => '0');
  signal wr, irq : std_logic := '0';
  signal reg : std_logic_vector(1 downto 0);
  signal wdata, pend : std_logic_vector(7 downto 0);
  signal vector : natural range 0 to 7;
  signal done : boolean := false;
  signal taken : string(1 to 8) := (others => '.');
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.irq_ctrl generic map (N => 8, EDGE_MASK => "11110000")
    port map (clk, rst, src, wr, reg, wdata, irq, vector, pend);

  process
    variable order : string(1 to 6);
    variable k : natural := 0;
    procedure write_reg(r : natural; d : std_logic_vector(7 downto 0)) is
    begin
      wait until falling_edge(clk);
      wr <= '1'; reg <= std_logic_vector(to_unsigned(r, 2)); wdata <= d;
      wait until falling_edge(clk);
      wr <= '0';
    end procedure;
    procedure take(expect : natural) is
    begin
      wait until rising_edge(clk) and irq = '1' for 200 ns;
      assert irq = '1' report "no interrupt, expected " & integer'image(expect) severity error;
      k := k + 1;
      order(k) := character'val(character'pos('0') + vector);
      assert vector = expect report "vector " & integer'image(vector) & " expected " & integer'image(expect)
        severity error;
    end procedure;
  begin
    wait for 22 ns;
    rst <= '0';
    write_reg(0, x"F5");          -- lines 0,2,4..7 enabled
    src(6) <= '1';                -- edge line
    take(6);
    src(2) <= '1';                -- level line, higher priority: nests
    take(2);
    write_reg(1, x"04");          -- eoi for 2, still asserted: taken again
    take(2);
    src(2) <= '0';
    src(1) <= '1';                -- disabled line: ignored
    write_reg(1, x"04");
    write_reg(1, x"40");          -- eoi for 6
    write_reg(2, x"10");          -- software request on 4
    take(4);
    src(5) <= '1'; src(0) <= '1';
    take(0);
    src(0) <= '0';
    write_reg(1, x"01");
    write_reg(1, x"10");
    take(5);
    write_reg(1, x"20");
    wait for 50 ns;
    assert irq = '0' report "spurious interrupt" severity error;
    report "service order " & order & ", pending " & to_string(pend);
    done <= true;
    wait;
  end process;
end architecture;
