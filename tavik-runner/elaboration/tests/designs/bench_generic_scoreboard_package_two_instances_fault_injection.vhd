library ieee;
use ieee.std_logic_1164.all;
package generic_sb is
  generic (type item_t; function image(x : item_t) return string; function "="(a, b : item_t) return boolean is <>);
  type sb_t is protected
    procedure push(x : item_t);
    procedure check(x : item_t; name : string);
    impure function pending return natural;
    impure function errors return natural;
  end protected;
end package;

package body generic_sb is
  type sb_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record v : item_t; nxt : node_ptr; end record;
    variable head, tail : node_ptr;
    variable n, errs : natural := 0;
    procedure push(x : item_t) is
      variable p : node_ptr := new node_t'(v => x, nxt => null);
    begin
      if tail = null then head := p; else tail.nxt := p; end if;
      tail := p; n := n + 1;
    end procedure;
    procedure check(x : item_t; name : string) is
      variable p : node_ptr := head;
    begin
      if p = null then
        report name & ": unexpected " & image(x) severity error;
        errs := errs + 1;
        return;
      end if;
      if not (p.v = x) then
        report name & ": expected " & image(p.v) & " got " & image(x) severity error;
        errs := errs + 1;
      end if;
      head := p.nxt;
      if head = null then tail := null; end if;
      deallocate(p);
      n := n - 1;
    end procedure;
    impure function pending return natural is begin return n; end function;
    impure function errors return natural is begin return errs; end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
package sb_pkgs is
  function slv_image(x : std_logic_vector) return string;
  package slv_sb is new work.generic_sb generic map (item_t => std_logic_vector(7 downto 0), image => slv_image);
  package int_sb is new work.generic_sb generic map (item_t => integer, image => integer'image);
end package;
package body sb_pkgs is
  function slv_image(x : std_logic_vector) return string is begin return to_hstring(x); end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity pipe is
  generic (depth : positive);
  port (clk : in std_logic; din : in std_logic_vector(7 downto 0); dout : out std_logic_vector(7 downto 0));
end entity;
architecture rtl of pipe is
  type stages_t is array (1 to depth) of std_logic_vector(7 downto 0);
  signal st : stages_t := (others => (others => '0'));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      st <= din & st(1 to depth - 1);
      if depth > 2 and din = x"5A" then
        st(2) <= x"FF";  -- an injected fault
      end if;
    end if;
  end process;
  dout <= st(depth);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sb_pkgs.all;
entity tb is end entity;
architecture sim of tb is
  shared variable sb : slv_sb.sb_t;
  shared variable lat : int_sb.sb_t;
  signal clk : std_logic := '0';
  signal din, dout : std_logic_vector(7 downto 0) := (others => '0');
  signal running : boolean := true;
  constant DEPTH : positive := 3;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.pipe generic map (DEPTH) port map (clk, din, dout);
  stim : process
  begin
    for i in 1 to 8 loop
      wait until falling_edge(clk);
      din <= std_logic_vector(to_unsigned(i * 45 mod 256, 8));
      sb.push(std_logic_vector(to_unsigned(i * 45 mod 256, 8)));
      lat.push(i);
    end loop;
    wait;
  end process;
  mon : process
    variable count : natural := 0;
  begin
    for k in 1 to DEPTH loop wait until rising_edge(clk); end loop;
    while count < 8 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      sb.check(dout, "dout");
      count := count + 1;
      lat.check(count, "latency");
    end loop;
    lat.check(99, "extra");
    report "pending " & integer'image(sb.pending) & " errors " & integer'image(sb.errors) &
      " lat errors " & integer'image(lat.errors);
    running <= false;
    if sb.errors > 0 then
      std.env.stop(sb.errors);
    end if;
    wait;
  end process;
end architecture;
