-- A fully associative TLB as in an MMU: a CAM of virtual page tags searched
-- by a for loop that exits on the first hit, a valid bit per entry, a
-- round-robin replacement pointer, a page-table walker stub that fills
-- misses after a delay, permission bits in a record, and a flush-by-ASID
-- operation. The bench translates a list of virtual addresses and checks
-- the physical addresses, faults and hit counts.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package mmu_pkg is
  subtype vpn_t is unsigned(7 downto 0);
  subtype ppn_t is unsigned(5 downto 0);
  type perm_t is record
    r, w, x : boolean;
  end record;
  type tlb_entry_t is record
    valid : boolean;
    asid : natural range 0 to 3;
    vpn : vpn_t;
    ppn : ppn_t;
    perm : perm_t;
  end record;
  type tlb_t is array (natural range <>) of tlb_entry_t;
  -- the page table: a pure function of the page number
  function walk(vpn : vpn_t; asid : natural) return tlb_entry_t;
end package;

package body mmu_pkg is
  function walk(vpn : vpn_t; asid : natural) return tlb_entry_t is
    variable e : tlb_entry_t;
  begin
    e.valid := vpn(7) = '0';      -- upper half unmapped
    e.asid := asid;
    e.vpn := vpn;
    e.ppn := resize((vpn * 3 + asid) mod 64, 6);
    e.perm := (r => true, w => vpn(0) = '0', x => vpn(1) = '1');
    return e;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mmu_pkg.all;

entity tlb is
  generic (ENTRIES : positive := 4; WALK_CYCLES : positive := 3);
  port (clk : in std_logic;
        req : in std_logic;
        is_write : in boolean;
        asid : in natural range 0 to 3;
        vaddr : in unsigned(11 downto 0);
        flush_asid : in integer range -1 to 3;
        paddr : out unsigned(9 downto 0);
        done, fault, hit : out std_logic);
end entity;

architecture rtl of tlb is
  signal t : tlb_t(0 to ENTRIES - 1) := (others => (valid => false, asid => 0, vpn => (others => '0'),
                                                     ppn => (others => '0'), perm => (false, false, false)));
  signal victim : natural range 0 to ENTRIES - 1 := 0;
  signal walking : natural range 0 to WALK_CYCLES := 0;
begin
  process (clk)
    variable found : integer;
    variable vpn : vpn_t;
    variable e : tlb_entry_t;
  begin
    if rising_edge(clk) then
      done <= '0'; fault <= '0'; hit <= '0';
      if flush_asid >= 0 then
        for i in t'range loop
          if t(i).asid = flush_asid then t(i).valid <= false; end if;
        end loop;
      elsif req = '1' then
        vpn := vaddr(11 downto 4);
        found := -1;
        for i in t'range loop
          if t(i).valid and t(i).asid = asid and t(i).vpn = vpn then
            found := i;
            exit;
          end if;
        end loop;
        if found >= 0 then
          e := t(found);
          paddr <= e.ppn & vaddr(3 downto 0);
          hit <= '1'; done <= '1';
          if is_write and not e.perm.w then fault <= '1'; end if;
        elsif walking = 0 then
          walking <= WALK_CYCLES;
        elsif walking = 1 then
          walking <= 0;
          e := walk(vpn, asid);
          if e.valid then
            t(victim) <= e;
            victim <= (victim + 1) mod ENTRIES;
          else
            fault <= '1'; done <= '1';
          end if;
        else
          walking <= walking - 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mmu_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal req, done, fault, hit : std_logic := '0';
  signal is_write : boolean := false;
  signal asid : natural range 0 to 3 := 0;
  signal vaddr : unsigned(11 downto 0) := (others => '0');
  signal flush_asid : integer range -1 to 3 := -1;
  signal paddr : unsigned(9 downto 0);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.tlb generic map (ENTRIES => 4) port map (clk, req, is_write, asid, vaddr, flush_asid, paddr, done, fault, hit);

  process
    type access_t is record
      a : natural range 0 to 3;
      va : natural;
      w : boolean;
    end record;
    type accesses_t is array (natural range <>) of access_t;
    constant SEQ : accesses_t := ((0, 16#123#, false), (0, 16#125#, true), (1, 16#123#, false),
                                  (0, 16#456#, false), (0, 16#789#, false), (0, 16#9AB#, false),
                                  (0, 16#123#, false), (2, 16#031#, true), (0, 16#124#, false),
                                  (1, 16#12F#, false));
    variable hits, faults : natural := 0;
    variable expect : natural;
  begin
    wait until falling_edge(clk);
    for i in SEQ'range loop
      req <= '1'; asid <= SEQ(i).a; vaddr <= to_unsigned(SEQ(i).va, 12); is_write <= SEQ(i).w;
      loop
        wait until rising_edge(clk);
        wait for 1 ns;
        exit when done = '1';
      end loop;
      if hit = '1' then hits := hits + 1; end if;
      if fault = '1' then
        faults := faults + 1;
        report "fault at asid " & integer'image(SEQ(i).a) & " va " & to_hstring(to_unsigned(SEQ(i).va, 12));
      else
        expect := ((SEQ(i).va / 16) * 3 + SEQ(i).a) mod 64 * 16 + SEQ(i).va mod 16;
        assert to_integer(paddr) = expect report "translation of " & integer'image(SEQ(i).va) & " gave " & integer'image(to_integer(paddr)) & " expected " & integer'image(expect) severity error;
      end if;
      req <= '0';
      wait until falling_edge(clk);
      if i = 6 then
        flush_asid <= 1;
        wait until falling_edge(clk);
        flush_asid <= -1;
      end if;
    end loop;
    report "hits " & integer'image(hits) & ", faults " & integer'image(faults);
    assert hits = 9 and faults = 2 report "unexpected tlb statistics" severity error;
    stop <= true;
    wait;
  end process;
end architecture;
