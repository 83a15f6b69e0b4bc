library ieee;
use ieee.std_logic_1164.all;
package fifo_g is
  generic (WIDTH : positive; DEPTH : positive);
  subtype word_t is std_logic_vector(WIDTH - 1 downto 0);
  type fifo_t is protected
    procedure push(w : word_t);
    procedure pop(variable w : out word_t; variable ok : out boolean);
    impure function level return natural;
    impure function peek_all return std_logic_vector;
  end protected;
end package;
package body fifo_g is
  type fifo_t is protected body
    type mem_t is array (0 to DEPTH - 1) of word_t;
    variable mem : mem_t := (others => (others => '0'));
    variable rd, n : natural := 0;
    procedure push(w : word_t) is
    begin
      if n < DEPTH then
        mem((rd + n) mod DEPTH) := w;
        n := n + 1;
      else
        report "fifo full, dropping " & to_hstring(w) severity warning;
      end if;
    end procedure;
    procedure pop(variable w : out word_t; variable ok : out boolean) is
    begin
      ok := n > 0;
      if n > 0 then
        w := mem(rd);
        rd := (rd + 1) mod DEPTH;
        n := n - 1;
      else
        w := (others => 'X');
      end if;
    end procedure;
    impure function level return natural is begin return n; end function;
    impure function peek_all return std_logic_vector is
      variable r : std_logic_vector(n * WIDTH - 1 downto 0);
    begin
      for i in 0 to n - 1 loop
        r((i + 1) * WIDTH - 1 downto i * WIDTH) := mem((rd + i) mod DEPTH);
      end loop;
      return r;
    end function;
  end protected body;
end package body;

package fifo12x3 is new work.fifo_g generic map (WIDTH => 12, DEPTH => 3);

use work.fifo12x3.all;
package shared_fifos is
  shared variable cmd_q : fifo_t;
  shared variable rsp_q : fifo_t;
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.fifo12x3.all;
use work.shared_fifos.all;
entity producer is
  generic (BASE : natural);
  port (go : in boolean; done : out boolean);
end entity;
architecture a of producer is
begin
  process
    variable w : word_t;
  begin
    wait until go;
    for i in 0 to 3 loop
      w := (11 downto 8 => '1', others => '0');
      w(3 downto 0) := (others => '1') when i mod 2 = 0 else "0101";
      w(7 downto 4) := (others => '0');
      w(BASE + 4) := '1';
      cmd_q.push(w);
      wait for 1 ns;
    end loop;
    done <= true;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.fifo12x3.all;
use work.shared_fifos.all;
entity tb is end;
architecture a of tb is
  signal go, d1 : boolean := false;
begin
  p : entity work.producer generic map (BASE => 2) port map (go, d1);
  process
    variable w : word_t;
    variable ok : boolean;
  begin
    go <= true;
    wait for 2500 ps;
    report "level " & integer'image(cmd_q.level) & " all " & to_hstring(cmd_q.peek_all);
    cmd_q.pop(w, ok);
    rsp_q.push(w);
    report "popped " & to_hstring(w) & " " & boolean'image(ok);
    wait until d1;
    while cmd_q.level > 0 loop
      cmd_q.pop(w, ok);
      report "drain " & to_hstring(w);
    end loop;
    cmd_q.pop(w, ok);
    report "empty pop " & to_string(w) & " " & boolean'image(ok) & " rsp level " & integer'image(rsp_q.level);
    wait;
  end process;
end;
