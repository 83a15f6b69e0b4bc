library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package cpu_types is
  constant XLEN : positive := 16;
  subtype word_t is std_logic_vector(XLEN - 1 downto 0);
  subtype reg_idx_t is natural range 0 to 7;
  type regs_t is array (reg_idx_t) of word_t;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cpu_types.all;

-- Register file with two read ports, one write port, register 0 hard-wired to zero and
-- write-to-read forwarding in the same cycle.
entity regfile is
  generic (FORWARD : boolean := true);
  port (clk : in std_logic;
        ra, rb : in reg_idx_t; da, db : out word_t;
        we : in std_logic; rw : in reg_idx_t; dw : in word_t);
end entity;

architecture rtl of regfile is
  signal regs : regs_t := (others => (others => '0'));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' and rw /= 0 then
        regs(rw) <= dw;
      end if;
    end if;
  end process;

  read_ports : process (all)
    impure function read(r : reg_idx_t) return word_t is
    begin
      if r = 0 then
        return (others => '0');
      elsif FORWARD and we = '1' and rw = r then
        return dw;
      else
        return regs(r);
      end if;
    end function;
  begin
    da <= read(ra);
    db <= read(rb);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cpu_types.all;

-- A tiny accumulate loop: r[d] := r[a] + r[b] each cycle, from a program in a constant.
entity tb is
end entity;

architecture sim of tb is
  type instr_t is record
    d, a, b : reg_idx_t;
    imm : integer range -128 to 127;
  end record;
  type program_t is array (natural range <>) of instr_t;
  constant PROGRAM : program_t := (
    (1, 0, 0, 5),      -- r1 = 5
    (2, 0, 0, 7),      -- r2 = 7
    (3, 1, 2, 0),      -- r3 = r1 + r2
    (3, 3, 3, 0),      -- r3 = r3 + r3 (reads the value written in the previous cycle)
    (0, 3, 3, 0),      -- writes to r0 are dropped
    (4, 3, 0, -30),    -- r4 = r3 - 30
    (5, 4, 4, 0),      -- r5 = r4 + r4
    (6, 5, 3, 1));     -- r6 = r5 + r3 + 1
  signal clk : std_logic := '0';
  signal ra, rb, rw : reg_idx_t := 0;
  signal we : std_logic := '0';
  signal dw : word_t := (others => '0');
  signal fa, fb, na, nb : word_t;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  fwd : entity work.regfile port map (clk, ra, rb, fa, fb, we, rw, dw);
  plain : entity work.regfile generic map (FORWARD => false) port map (clk, ra, rb, na, nb, we, rw, dw);

  process
    variable result : signed(XLEN - 1 downto 0);
    variable pending : boolean := false;
    variable pend_d : reg_idx_t;
    variable pend_v : word_t;
  begin
    for pc in PROGRAM'range loop
      ra <= PROGRAM(pc).a;
      rb <= PROGRAM(pc).b;
      wait for 1 ns;
      result := signed(fa) + signed(fb) + PROGRAM(pc).imm;
      if fa /= na or fb /= nb then
        report "pc " & integer'image(pc) & ": forwarding used (" & to_hstring(fa) & " vs " & to_hstring(na) & ")";
      end if;
      -- the write lands at the next clock edge while the next instruction reads
      wait until rising_edge(clk);
      we <= '1';
      rw <= PROGRAM(pc).d;
      dw <= std_logic_vector(result);
      ra <= PROGRAM(pc).d;
      wait for 1 ns;
      report "pc " & integer'image(pc) & ": r" & integer'image(PROGRAM(pc).d) & " <= "
        & integer'image(to_integer(result)) & ", read back through forwarding "
        & integer'image(to_integer(signed(fa)));
      wait until rising_edge(clk);
      we <= '0';
    end loop;
    for r in reg_idx_t loop
      ra <= r;
      wait for 1 ns;
      report "r" & integer'image(r) & " = " & integer'image(to_integer(signed(na)));
    end loop;
    running <= false;
    wait;
  end process;
end architecture;
