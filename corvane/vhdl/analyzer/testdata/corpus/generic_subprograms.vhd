-- Generic subprograms declared in an architecture and instantiated in a process, with a queue instance.
use work.integer_queue_pkg.all;

entity queue_user is
end entity queue_user;

architecture test of queue_user is
  function swap_halves
    generic (type t)
    parameter (a, b : t) return t is
  begin
    return b;
  end function swap_halves;

  function larger generic (type t; function less(l, r : t) return boolean) parameter (a, b : t) return t is
  begin
    if less(a, b) then
      return b;
    end if;
    return a;
  end function larger;
begin
  exercise : process is
    variable q : work.integer_queue_pkg.queue_t;
    variable item : integer;
    function larger_int is new larger generic map (t => integer, less => "<");
    function swap_int is new swap_halves generic map (t => integer);
  begin
    q.head := 0;
    q.count := 0;
    push(q, 10);
    push(q, 20);
    pop(q, item);
    assert item = 10 report "queue order" severity error;
    assert describe(q) = "[20 ... (1)]";
    assert swap_int(1, 2) = 2;
    assert larger_int(7, 9) = 9;
    report "queue user done";
    wait;
  end process exercise;
end architecture test;
