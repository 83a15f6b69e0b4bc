-- Test-bench synchronisation primitives: a counting semaphore and a named resource pool in protected
-- types, acquired by several processes through a blocking procedure that polls with a back-off and a
-- deadline, with owners recorded by 'path_name and an occupancy history kept per resource.
use std.textio.all;

package sema_pkg is
  type semaphore_t is protected
    procedure init(count : natural);
    impure function try_get return boolean;
    procedure put;
    impure function available return natural;
  end protected;

  type pool_t is protected
    procedure add(name : string);
    impure function claim(owner : string) return integer;
    procedure give_back(index : natural);
    impure function name_of(index : natural) return string;
    impure function owner_of(index : natural) return string;
    impure function uses(index : natural) return natural;
    impure function size return natural;
  end protected;

  procedure acquire(variable s : inout semaphore_t; backoff, deadline : time; got : out boolean);
end package;

package body sema_pkg is
  type semaphore_t is protected body
    variable free : natural := 0;
    procedure init(count : natural) is
    begin
      free := count;
    end procedure;
    impure function try_get return boolean is
    begin
      if free = 0 then
        return false;
      end if;
      free := free - 1;
      return true;
    end function;
    procedure put is
    begin
      free := free + 1;
    end procedure;
    impure function available return natural is
    begin
      return free;
    end function;
  end protected body;

  type pool_t is protected body
    type slot_t is record
      name, owner : line;
      uses : natural;
    end record;
    type slot_array_t is array (0 to 3) of slot_t;
    variable slots : slot_array_t;
    variable n : natural := 0;

    procedure add(name : string) is
    begin
      slots(n) := (new string'(name), null, 0);
      n := n + 1;
    end procedure;

    impure function claim(owner : string) return integer is
    begin
      for i in 0 to n - 1 loop
        if slots(i).owner = null then
          slots(i).owner := new string'(owner);
          slots(i).uses := slots(i).uses + 1;
          return i;
        end if;
      end loop;
      return -1;
    end function;

    procedure give_back(index : natural) is
    begin
      assert slots(index).owner /= null report "give_back of a free resource" severity error;
      deallocate(slots(index).owner);
    end procedure;

    impure function name_of(index : natural) return string is
    begin
      return slots(index).name.all;
    end function;

    impure function owner_of(index : natural) return string is
    begin
      if slots(index).owner = null then
        return "-";
      end if;
      return slots(index).owner.all;
    end function;

    impure function uses(index : natural) return natural is
    begin
      return slots(index).uses;
    end function;

    impure function size return natural is
    begin
      return n;
    end function;
  end protected body;

  procedure acquire(variable s : inout semaphore_t; backoff, deadline : time; got : out boolean) is
  begin
    loop
      if s.try_get then
        got := true;
        return;
      end if;
      exit when now + backoff > deadline;
      wait for backoff;
    end loop;
    got := false;
  end procedure;
end package body;

use std.textio.all;
use work.sema_pkg.all;

entity tb is
end entity;

architecture test of tb is
  shared variable sem : semaphore_t;
  shared variable pool : pool_t;
  signal started : boolean := false;

  procedure say(s : string) is
    variable l : line;
  begin
    write(l, time'image(now), right, 10);
    write(l, "  " & s);
    writeline(output, l);
  end procedure;
begin
  setup : process
  begin
    sem.init(2);
    pool.add("dma0");
    pool.add("dma1");
    started <= true;
    wait for 100 ns;
    for i in 0 to pool.size - 1 loop
      say(pool.name_of(i) & " used " & integer'image(pool.uses(i)) & " times, owner " & pool.owner_of(i));
    end loop;
    say("semaphore has " & integer'image(sem.available));
    wait;
  end process;

  users : for u in 1 to 3 generate
    user : process
      variable got : boolean;
      variable slot : integer;
    begin
      wait until started;
      wait for u * 1 ns;
      for round in 1 to 2 loop
        acquire(sem, 4 ns, now + 15 ns * u, got);
        if not got then
          say("user " & integer'image(u) & " gave up in round " & integer'image(round));
          next;
        end if;
        slot := pool.claim(user'path_name);
        say("user " & integer'image(u) & " holds " & pool.name_of(slot) & " as " & pool.owner_of(slot));
        wait for 10 ns;
        pool.give_back(slot);
        sem.put;
      end loop;
      wait;
    end process;
  end generate;
end architecture;
