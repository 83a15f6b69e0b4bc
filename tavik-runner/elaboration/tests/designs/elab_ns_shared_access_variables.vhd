-- Shared variables of access types, as code written before protected types keeps them (relaxed rules): a
-- list that one process builds and another walks, and a pointer of a package that its declaration allocates.
package counts is
  type int_ptr is access integer;
  shared variable count : int_ptr := new integer'(0);
end package;

use work.counts.all;

entity tb is
end entity;

architecture a of tb is
  type node;
  type node_ptr is access node;
  type node is record
    value : integer;
    next_node : node_ptr;
  end record;
  shared variable head : node_ptr;
begin
  producer : process
  begin
    for i in 1 to 4 loop
      head := new node'(i * i, head);
      count.all := count.all + 1;
      wait for 1 ns;
    end loop;
    wait;
  end process;

  consumer : process
    variable walk : node_ptr;
    variable total : integer := 0;
  begin
    wait for 10 ns;
    walk := head;
    while walk /= null loop
      total := total + walk.value;
      walk := walk.next_node;
    end loop;
    report "nodes " & integer'image(count.all) & ", sum " & integer'image(total);
    head := null;
    report "emptied " & boolean'image(head = null);
    wait;
  end process;
end architecture;
