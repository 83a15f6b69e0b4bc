-- Instance numbering at elaboration: each unit's constant calls a method of a shared protected registry,
-- so the numbers follow the elaboration order (depth first, statements in textual order, a block's
-- declarations before its statements); the numbers then size signal initial values and wait times.
package ids is
  type counter_t is protected
    impure function next_id(name : string) return natural;
    impure function count return natural;
  end protected;
  shared variable registry : counter_t;
end package;
package body ids is
  type counter_t is protected body
    variable n : natural := 0;
    impure function next_id(name : string) return natural is
    begin
      n := n + 1;
      report "register " & name & " as " & integer'image(n);
      return n;
    end function;
    impure function count return natural is
    begin
      return n;
    end function;
  end protected body;
end package body;

use work.ids.all;
entity leaf is
  generic (TAG : string);
end entity;
architecture a of leaf is
  constant ID : natural := registry.next_id(TAG & leaf'instance_name);
  signal s : natural := ID * 10;
begin
  process begin
    wait for ID * 1 ns;
    report TAG & " id " & integer'image(ID) & " s " & integer'image(s) & " of " & integer'image(registry.count);
    wait;
  end process;
end architecture;

use work.ids.all;
entity mid is
  generic (N : natural);
end entity;
architecture a of mid is
  constant FIRST : natural := registry.next_id("mid" & integer'image(N));
begin
  g : for i in 1 to N generate
    l : entity work.leaf generic map (TAG => "m" & integer'image(N) & "l" & integer'image(i));
  end generate;
  last : entity work.leaf generic map (TAG => "after" & integer'image(FIRST));
end architecture;

use work.ids.all;
entity tb is end entity;
architecture sim of tb is
  constant TOP_ID : natural := registry.next_id("tb");
begin
  m2 : entity work.mid generic map (2);
  x : entity work.leaf generic map ("solo");
  m1 : entity work.mid generic map (1);
end architecture;
