library vlib;
package int_queue is new vlib.queue_pkg generic map (element_t => integer, DEPTH => 4);
