-- Fault injection from the bench: a triple-redundant counter with a voter, whose internal signals
-- the bench reaches through external-name aliases and forces (default, in and out modes) to check
-- that the voter masks one bad copy and flags it, then releases them and checks recovery.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter_copy is
  port (clk, rst : in std_logic; q : out unsigned(3 downto 0));
end entity;

architecture rtl of counter_copy is
  signal count : unsigned(3 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        count <= (others => '0');
      else
        count <= count + 1;
      end if;
    end if;
  end process;
  q <= count;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tmr_counter is
  port (clk, rst : in std_logic; q : out unsigned(3 downto 0); mismatch : out std_logic_vector(2 downto 0));
end entity;

architecture rtl of tmr_counter is
  type copies_t is array (0 to 2) of unsigned(3 downto 0);
  signal copies : copies_t;
  signal voted : unsigned(3 downto 0);
begin
  u0 : entity work.counter_copy port map (clk => clk, rst => rst, q => copies(0));
  u1 : entity work.counter_copy port map (clk => clk, rst => rst, q => copies(1));
  u2 : entity work.counter_copy port map (clk => clk, rst => rst, q => copies(2));

  vote : process (copies)
    variable v : unsigned(3 downto 0);
  begin
    for b in v'range loop
      v(b) := (copies(0)(b) and copies(1)(b)) or (copies(1)(b) and copies(2)(b)) or (copies(0)(b) and copies(2)(b));
    end loop;
    voted <= v;
    for i in 0 to 2 loop
      mismatch(i) <= '1' when copies(i) /= v else '0';
    end loop;
  end process;
  q <= voted;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture inject of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal q : unsigned(3 downto 0);
  signal mismatch : std_logic_vector(2 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.tmr_counter port map (clk, rst, q, mismatch);

  bench : process
    alias copy1_count is <<signal .tb.dut.u1.count : unsigned(3 downto 0)>>;
    alias copy2_q is <<signal .tb.dut.u2.q : unsigned(3 downto 0)>>;
    alias dut_rst is <<signal dut.rst : std_logic>>;
    alias voted is <<signal .tb.dut.voted : unsigned>>;
    variable errors : natural := 0;
    procedure expect(cond : boolean; msg : string) is
    begin
      if not cond then
        errors := errors + 1;
        report "check failed: " & msg severity error;
      end if;
    end procedure;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    for i in 1 to 3 loop
      wait until rising_edge(clk);
    end loop;
    wait for 1 ns;
    report "before faults: q " & to_string(q) & " voted " & to_hstring(voted) & " mismatch " & to_string(mismatch);
    expect(q = 3, "count 3");

    -- one copy's register stuck at 9: the voter masks it
    copy1_count <= force x"9";
    -- the forced value, the copy's port and the voter's flag each take a delta cycle
    wait for 0 ns;
    wait for 0 ns;
    report "two deltas after the force: mismatch " & to_string(mismatch) & " copy1 " & to_string(copy1_count);
    wait for 0 ns;
    report "copy 1 forced: q " & to_string(q) & " mismatch " & to_string(mismatch);
    expect(mismatch = "010", "copy 1 flagged");
    expect(q = 3, "voter masks copy 1");
    wait until rising_edge(clk);
    wait for 1 ns;
    expect(q = 4 and copy1_count = 9, "copy 1 stays forced while the others count");

    -- a second copy's output port forced out: the two bad copies now agree and win
    copy2_q <= force out x"9";
    wait for 1 ns;
    report "copies 1 and 2 forced: q " & to_string(q) & " mismatch " & to_string(mismatch);
    expect(q = 9, "two agreeing faults win the vote");
    expect(mismatch = "001", "the good copy is outvoted");

    copy2_q <= release out;
    copy1_count <= release;
    wait for 0 ns;
    wait for 0 ns;
    report "released: q " & to_string(q) & " copy1 " & to_string(copy1_count) & " mismatch " & to_string(mismatch);
    wait until rising_edge(clk);
    wait for 1 ns;
    report "one edge later: q " & to_string(q) & " copy1 " & to_string(copy1_count) & " mismatch " & to_string(mismatch);
    expect(mismatch = "010", "copy 1 keeps its wrong count after release until reset");

    -- reset seen only inside the device: force the port's input
    dut_rst <= force in '1';
    wait until rising_edge(clk);
    wait for 1 ns;
    report "in-forced reset: q " & to_string(q) & " mismatch " & to_string(mismatch) & " bench rst " & to_string(rst);
    expect(q = 0 and mismatch = "000", "reset through an in force clears all copies");
    dut_rst <= release in;
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    wait for 1 ns;
    expect(q = 2, "counts again after release");
    report "end: q " & to_string(q) & ", " & integer'image(errors) & " errors";
    done <= true;
    wait;
  end process;
end architecture;
