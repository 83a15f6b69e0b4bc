// The SystemVerilog built-in package std (IEEE Std 1800-2023, Annex G). The simulator implements the
// methods; here they are prototypes with empty bodies. std::randomize is a system function and is not
// declared here.

package std;

  class semaphore;
    function new(int keyCount = 0);
    endfunction
    function void put(int keyCount = 1);
    endfunction
    task get(int keyCount = 1);
    endtask
    function int try_get(int keyCount = 1);
    endfunction
  endclass

  class mailbox #(type T = int);
    function new(int bound = 0);
    endfunction
    function int num();
    endfunction
    task put(T message);
    endtask
    function int try_put(T message);
    endfunction
    task get(ref T message);
    endtask
    function int try_get(ref T message);
    endfunction
    task peek(ref T message);
    endtask
    function int try_peek(ref T message);
    endfunction
  endclass

  class :final process;
    typedef enum { FINISHED, RUNNING, WAITING, SUSPENDED, KILLED } state;
    static function process self();
    endfunction
    function state status();
    endfunction
    function void kill();
    endfunction
    task await();
    endtask
    function void suspend();
    endfunction
    function void resume();
    endfunction
    function void srandom(int seed);
    endfunction
    function string get_randstate();
    endfunction
    function void set_randstate(string state);
    endfunction
  endclass

  class weak_reference #(type class T);
    function new(T referent);
    endfunction
    function T get();
    endfunction
    function void clear();
    endfunction
    static function longint get_id(T obj);
    endfunction
  endclass

endpackage : std
