-- A FIFO with unconstrained data ports sized by its actuals, a depth from a generic computed from an
-- earlier one, a status record port, a buffer count read by the bench, and a checker instantiated
-- through a component with ports in another order whose inputs take expressions of the FIFO's outputs.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package fifo_pkg is
  type fifo_status is record full, empty : boolean; level : natural; end record;
end;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.fifo_pkg.all;
entity fifo is
  generic (LOG2_DEPTH : natural := 2; DEPTH : positive := 2 ** LOG2_DEPTH; FALL_THROUGH : boolean := false);
  port (
    clk, rst   : in std_logic;
    wr, rd     : in std_logic;
    din        : in std_logic_vector;
    dout       : out std_logic_vector;
    status     : out fifo_status := (false, true, 0);
    count      : buffer natural range 0 to DEPTH := 0);
end;
architecture rtl of fifo is
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(din'range);
  signal mem : mem_t;
  signal head, tail : natural range 0 to DEPTH - 1 := 0;
begin
  assert din'length = dout'length report "din and dout differ in length" severity failure;
  process (clk)
    variable n : natural range 0 to DEPTH;
  begin
    if rising_edge(clk) then
      n := count;
      if rst = '1' then
        head <= 0; tail <= 0; n := 0;
      else
        if wr = '1' and n < DEPTH then
          mem(tail) <= din; tail <= (tail + 1) mod DEPTH; n := n + 1;
        end if;
        if rd = '1' and count > 0 then
          dout <= mem(head); head <= (head + 1) mod DEPTH; n := n - 1;
        end if;
      end if;
      count <= n;
      status <= (full => n = DEPTH, empty => n = 0, level => n);
    end if;
  end process;
end;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity checker is
  port (clk : in std_logic; valid : in boolean; value : in natural; expected : in natural; errors : out natural := 0);
end;
architecture rtl of checker is
begin
  process (clk)
    variable e : natural := 0;
  begin
    if rising_edge(clk) and valid then
      if value /= expected then
        e := e + 1;
        report "checker: got " & integer'image(value) & " expected " & integer'image(expected) severity warning;
      end if;
      errors <= e;
    end if;
  end process;
end;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.fifo_pkg.all;
entity tb is end;
architecture sim of tb is
  component checker is
    port (expected : in natural; value : in natural; valid : in boolean; errors : out natural; clk : in std_logic);
  end component;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal wr, rd : std_logic := '0';
  signal din : std_logic_vector(11 downto 4) := (others => '0');
  signal dout : std_logic_vector(0 to 7);
  signal st : fifo_status;
  signal cnt : natural;
  signal rd_d : std_logic := '0';
  signal expect : natural := 0;
  signal errors : natural;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.fifo generic map (LOG2_DEPTH => 2) port map (clk, rst, wr, rd, din, dout, st, cnt);
  rd_d <= rd when rising_edge(clk);
  chk : checker port map (clk => clk, valid => rd_d = '1' and not st.empty, value => to_integer(unsigned(dout)),
                          expected => expect, errors => errors);
  process
  begin
    wait until rising_edge(clk); rst <= '0';
    for i in 1 to 5 loop
      din <= std_logic_vector(to_unsigned(i * 17, 8)); wr <= '1';
      wait until rising_edge(clk);
      report "after write " & integer'image(i) & ": level=" & integer'image(st.level) & " count=" & integer'image(cnt)
        & " full=" & boolean'image(st.full);
    end loop;
    wr <= '0';
    for i in 1 to 4 loop
      rd <= '1'; expect <= i * 17;
      if i = 3 then expect <= 0; end if;  -- a wrong expectation on purpose; the checker also compares one read late
      wait until rising_edge(clk);
      wait for 1 ns;
      report "read " & integer'image(i) & ": dout=" & to_hstring(dout) & " level=" & integer'image(st.level)
        & " empty=" & boolean'image(st.empty);
    end loop;
    rd <= '0';
    wait until rising_edge(clk); wait until rising_edge(clk);
    report "errors=" & integer'image(errors) & " count=" & integer'image(cnt);
    done <= true;
    wait;
  end process;
end;
